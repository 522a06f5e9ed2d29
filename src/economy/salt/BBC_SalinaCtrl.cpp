/*
 * Sets one price and one risk for the whole salt market each year and keeps the fields in step
 * with them. A trade passes from a question in `m_Deal` to `BuyEvent` or `SaleEvent`, which moves
 * the money and then tells the field. Fields call back for the market's risk, for the count of
 * spared strikes and for the life's record. Production comes from `Income`, and `NextYear` then
 * sets the market before the fields follow it.
 */
#include "economy/salt/BBC_SalinaCtrl.h"

#include <array>
#include <utility>

#include "economy/Bands.h"
#include "economy/salt/BBC_Salina.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "honours/achievements/AchievementCtrl.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "seasons/DramaCtrl.h"

namespace {
// Must have one entry more than `kRiskBands`: four bounds make five bands, and `at` throws beyond
// the last.
constexpr std::array kMarketRiskWords{"tx_code_Risk_no_01", "tx_code_Risk_no_02", "tx_code_Risk_no_03",
                                      "tx_code_Risk_no_04", "tx_code_Risk_no_05"};

void WriteRecord(std::string_view key, const BBC_Salina& salina) {
    Player::Instance().addPlayerRecord(Util::ToLanguageText(key, GameDataController::year, salina.GetData().name));
}
}  // namespace

void BBC_SalinaCtrl::Init() {
    isFirst = true;
    isFirstClose = true;
    m_SalinaList.Clear();
    std::set<std::string> names;
    // Works on a copy of each row, so the table stays as loaded for the next life. The names
    // already given go along to `DrawName`.
    for (SalinaData field : SalinaDataDBModel::Instance().GetList()) {
        field.Init();
        field.name = SalinaData::DrawName(names);
        names.insert(field.name);
        m_SalinaList.Add(*this, std::move(field));
    }
    SetMarket(SalinaConfigData::Get().P_money);
    salina_Detail.SetActive(!m_SalinaList.Empty());
    // Selecting the first field also redraws the tiles, so it follows the market and the full
    // list.
    if (!m_SalinaList.Empty()) ShowSalinaDetail(m_SalinaList[0]);
}

void BBC_SalinaCtrl::Income() {
    double total = 0;
    for (BBC_Salina* salina : GetList()) {
        // Each field pays the player itself, so the total serves only the report and must not be
        // added to the money again. A struck field adds 0.
        if (salina->GetIfhasBuy()) total += salina->Income(Player::Instance(), price);
    }
    if (total <= 0) return;
    const std::string line = Util::ToLanguageText("tx_code_MineIncomTip", NumConverFunTool::UnitConverMOB(total));
    GameHintCtrl::instance->RecordBBC({line, total}, BBCState::Mine, Util::ToLanguageText("tx_summary_IncomeTip"));
}

void BBC_SalinaCtrl::NextYear() {
    // The price has to change first, because the fields are handed the new one. Unowned fields
    // move on as well.
    SetMarket(SalinaConfigData::Get().NextYearPrice(price));
    for (BBC_Salina* salina : GetList()) salina->NextYear(price);
}

void BBC_SalinaCtrl::SetMarket(int newPrice) {
    price = newPrice;
    risk = SalinaConfigData::Get().GetCoalMineRisk();
    // A risk of 15 lies between the bounds 12 and 18 and so takes the third word.
    const int band = BandOf(risk, kRiskBands);
    price_Text.SetText(ToText(price));
    risk_coal_Text.SetText(Util::ToLanguageText(kMarketRiskWords.at(band)));
    risk_coal_Image.SetValue(band);
}

int BBC_SalinaCtrl::GetOwnCount() const {
    int owned = 0;
    for (const BBC_Salina* salina : GetList()) owned += salina->GetIfhasBuy() ? 1 : 0;
    return owned;
}

double BBC_SalinaCtrl::GetTotalMoney() const {
    double total = 0;
    for (const BBC_Salina* salina : GetList()) {
        const SalinaData& field = salina->GetData();
        // Banned and worked-out fields still count towards the player's wealth; only closed ones
        // drop out.
        if (salina->GetIfhasBuy() && field.m_state != SalinaStats::close)
            total += static_cast<double>(field.coalMine_value);
    }
    return total;
}

void BBC_SalinaCtrl::BuySalinaEvent(BBC_Salina& t_Salina) {
    // In the scenario that forbids selling, an owned field may be bought again, which is how it is
    // reopened.
    if (t_Salina.GetIfhasBuy() && !GameCtrl::instance->dramaCtrl->tag_s3_banSealSalina) {
        m_Tip.Init("tx_code_Cocal_HasBuy_tip");
        return;
    }
    // Nothing is paid yet. `BuyEvent` runs on the player's consent and checks the money at that
    // moment.
    m_Deal.AskToBuy(t_Salina, [this, salina = Handle(&t_Salina)] { BuyEvent(*salina); });
}

void BBC_SalinaCtrl::SaleSalinaEvent(BBC_Salina& t_Salina) {
    if (!t_Salina.GetIfhasBuy()) {
        m_Tip.Init("tx_code_DontHaveMine_tip");
        return;
    }
    m_Deal.AskToSell(t_Salina, [this, salina = Handle(&t_Salina)] { SaleEvent(*salina); });
}

void BBC_SalinaCtrl::BuyEvent(BBC_Salina& t_Salina) {
    Player& player = Player::Instance();
    if (player.money < t_Salina.GetBuyPrice()) {
        m_Tip.Init("tx_code_NotEnoughMoney_tip");
        return;
    }
    // The price must be taken before `TakeOver`, which marks the field as once owned and so
    // changes its factor.
    player.money -= t_Salina.GetBuyPrice();
    SoundCtrl::Play(SoundType::CostMoney);
    TakeOver(t_Salina);
}

void BBC_SalinaCtrl::SaleEvent(BBC_Salina& t_Salina) {
    // A sale brings the plain value without the buy-back factor, read before `SaleSuccess` resets
    // the field.
    Player::Instance().money += static_cast<double>(t_Salina.GetData().coalMine_value);
    SoundCtrl::Play(SoundType::AddMoney);
    t_Salina.SaleSuccess();
}

// Shared by purchases and the banquet guest's gift, so it takes no money. Either can be the life's
// first field.
void BBC_SalinaCtrl::TakeOver(BBC_Salina& t_Salina) {
    t_Salina.BuySuccess();
    if (std::exchange(isFirst, false)) {
        WriteRecord("tx_code_BuyMineRecord", t_Salina);
        // In a profile with no completed round counted, the first field's next risk check is
        // skipped.
        if (PlayerPrfsTools::PlayData.allRound == 0) t_Salina.SkipNextCheck();
    }
    GameDataController::Instance().bugSalina += 1;
    AchievementCtrl::Achievement1008();
    GameHintCtrl::instance->ShowHintText();
}

bool BBC_SalinaCtrl::SparesStrike() {
    // The counter moves only while `tag_warm` is set. From 0, the first strike lands, the second
    // is spared, the third lands.
    return GameDataController::tag_warm && warmCal++ % 2 == 1;
}

void BBC_SalinaCtrl::FirstCloseRecord(const BBC_Salina& t_Salina) {
    if (std::exchange(isFirstClose, false)) WriteRecord("tx_code_CloseMineRecord", t_Salina);
}

void BBC_SalinaCtrl::ShowSalinaDetail(BBC_Salina& salina) {
    // Binding comes first, because each tile asks the detail pane whether it is the one shown. All
    // are redrawn so that the previous choice loses its mark.
    salina_Detail.Bind(salina);
    for (BBC_Salina* tile : GetList()) tile->UpdateUI();
}
