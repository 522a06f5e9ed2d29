/*
 * Shows the bound salt field and passes on the player's clicks. `Bind` must come before `UpdateUI`
 * and before any click, as both reach the field through `m_Salina`. `UpdateUI` redraws the whole
 * panel from the field's data and the controller's price and risk. A new speed is written straight
 * into the field and redrawn, while buying and selling are left to the controller.
 */
#include "economy/salt/Salina_Detail.h"

#include <algorithm>
#include <array>

#include "economy/Bands.h"
#include "economy/salt/BBC_SalinaCtrl.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "seasons/DramaCtrl.h"

namespace {
// The words are looked up by band with `at`, so each band of `BBC_SalinaCtrl::kRiskBands` needs
// its word here.
constexpr std::array kOwnRiskWords{"tx_code_Risk_01", "tx_code_Risk_02", "tx_code_Risk_03", "tx_code_Risk_04",
                                   "tx_code_Risk_05"};
// Four bounds part five words; another bound calls for another word.
constexpr std::array kTotalRiskBands{1, 16, 31, 46};
constexpr std::array kTotalRiskWords{"tx_code_TotalRisk_01", "tx_code_TotalRisk_02", "tx_code_TotalRisk_03",
                                     "tx_code_TotalRisk_04", "tx_code_TotalRisk_05"};
constexpr double kIncomeUnit = 1e7;
constexpr double kPriceUnit = 1e4;

SalinaExploitStats SpeedOfButton(std::size_t index) {
    // Button 0 stands for `state_01`, because None holds the number 0.
    return static_cast<SalinaExploitStats>(index + 1);
}
}  // namespace

Salina_Detail::Salina_Detail(ui::Node* parent, std::string name, BBC_SalinaCtrl& controller)
    : Panel(parent, std::move(name)), m_controller(controller) {
    for (std::size_t i = 0; i < speedButtons.size(); ++i) {
        // `i` is captured by value, since the handler outlives the loop.
        speedButtons[i].SetHandler([this, i] { SalinaStateChange(SpeedOfButton(i)); });
    }
}

// Only points the panel at the field; the old figures stay on screen until `UpdateUI` runs.
void Salina_Detail::Bind(BBC_Salina& salina) {
    m_Salina = &salina;
}

void Salina_Detail::UpdateUI() {
    const SalinaData& field = m_Salina->GetData();
    const bool owned = m_Salina->GetIfhasBuy();
    const bool working = owned && field.m_state == SalinaStats::normal;

    name_text.SetText(field.name);
    risk_text.SetText(Util::ToLanguageText(kOwnRiskWords.at(BandOf(field.risk, BBC_SalinaCtrl::kRiskBands))));
    // Both sides are cast, since whole-number division would give 0 as soon as anything was taken.
    const float share = static_cast<float>(field.reserves_real) / static_cast<float>(field.reserves);
    reserves_slider.SetValue(share);
    // Cut off, not rounded: 999 of 1000 left shows as 99%, where rounding would say 100%.
    reserves_text.SetText(ToText(TruncateToInt(share * 100)) + "%");
    bg_bannerState.SetActive(field.m_state == SalinaStats::banned);
    bg_closeState.SetActive(field.m_state == SalinaStats::close);

    const auto& speeds = SalinaExploitStateDBModel::Instance().GetList();
    // An owned field shows the speed it was left at even while it stands still; only a worked one can change it.
    for (std::size_t i = 0; i < speedButtons.size(); ++i) {
        // The table of speeds must have a row for each button, or `at` throws.
        speedButtons[i].SetText(Util::ToLanguageText(speeds.at(i).exploit_name));
        speedButtons[i].SetInteractable(working);
    }
    InitStateButton(owned ? field.m_SalinaExploitStats : SalinaExploitStats::None);
    risk_Object.SetActive(working);
    desc_Object.SetActive(working);
    ShowOutlook(field, owned);
    ShowTrade(*m_Salina);
}

void Salina_Detail::InitStateButton(SalinaExploitStats speed) {
    // None has no tab: taking one off its number 0 would wrap to a huge index.
    if (speed == SalinaExploitStats::None) return m_TabCtrl_Normal.AllBtnRtfBecomeNormalScale();
    m_TabCtrl_Normal.ShowTargetTab(speedButtons.at(static_cast<std::size_t>(speed) - 1).type);
}

void Salina_Detail::ShowOutlook(const SalinaData& field, bool owned) {
    using Util::ToLanguageText;
    // Worked out before the state is looked at, which holds for stopped fields too: they are
    // reckoned at the slowest speed's risk and get an estimate of zeros.
    const int totalRisk = field.TotalRisk(m_controller.GetSalinaCoalRisk());
    const SalinaData::Estimate estimate = field.GetEstimate(m_controller.GetSalinaPrice());
    const std::string noIncome = ToLanguageText("tx_code_noincome");

    if (field.m_state == SalinaStats::close) {
        ShowOutlook(noIncome, ToLanguageText("tx_code_stopForever"), 0);
    } else if (field.m_state == SalinaStats::over) {
        ShowOutlook(noIncome, ToLanguageText("tx_code_overcostYesr"), 0);
    } else if (field.m_state == SalinaStats::banned) {
        // `value()` relies on a sealed field carrying its mishap; `SwitchRiskEvent` sets the two
        // together.
        ShowOutlook(noIncome, ToLanguageText("tx_code_stopyears", field.m_SalinaEvent.value().year), totalRisk);
    } else if (owned && estimate.costYear != 0) {
        ShowOutlook(NumConverFunTool::UnitConver(estimate.incomeYear, kIncomeUnit),
                    ToText(estimate.costYear) + ToLanguageText("tx_code_year"), totalRisk);
    } else {
        ShowOutlook(ToLanguageText("tx_code_noincomeYear"), ToLanguageText("tx_code_stopcostYesr"), 0);
    }
}

void Salina_Detail::ShowOutlook(const std::string& income, const std::string& years, int totalRisk) {
    incom_text.SetText(income);
    year_text.SetText(years);
    const char* riskWord = kTotalRiskWords.at(BandOf(totalRisk, kTotalRiskBands));
    // Only the figure is raised to 0; the word is chosen by the risk as it stands.
    riskState_text.SetText(Util::ToLanguageText(riskWord, std::max(totalRisk, 0)));
}

void Salina_Detail::ShowTrade(const BBC_Salina& salina) {
    const SalinaData& field = salina.GetData();
    const bool owned = salina.GetIfhasBuy();
    // A sealed field can still be sold; a used-up or closed one cannot.
    const bool alive = field.m_state == SalinaStats::normal || field.m_state == SalinaStats::banned;
    const bool saleBanned = GameCtrl::instance->dramaCtrl->tag_s3_banSealSalina;
    // While the tag bars sales, a closed field can be bought anew.
    const bool canReopen = saleBanned && field.m_state == SalinaStats::close;

    buy_Obj.SetActive(!owned);
    buy_Obj_drama_s3.SetActive(canReopen);
    sale_Obj.SetActive(owned && alive && !saleBanned);
    // Shows the price to pay where there is something to buy, otherwise what the field would
    // fetch.
    if (!owned || canReopen) {
        value_text.SetText(NumConverFunTool::UnitConverM(salina.GetBuyPrice(), kPriceUnit, kPriceUnit));
    } else {
        // A dead field may have kept its value through `keepsValue`, yet it shows 0 here.
        value_text.SetText(ToText(alive ? field.coalMine_value : 0, "N0"));
    }
}

void Salina_Detail::BuyEvent() {
    // Asked first, so that a refusal leaves neither a click sound nor a deal.
    if (GameHintCtrl::instance->RefuseInBreakdown()) return;
    SoundCtrl::Play(SoundType::Click);
    m_controller.BuySalinaEvent(*m_Salina);
}

void Salina_Detail::SaleEvent() {
    if (GameHintCtrl::instance->RefuseInBreakdown()) return;
    SoundCtrl::Play(SoundType::Click);
    m_controller.SaleSalinaEvent(*m_Salina);
}

void Salina_Detail::SalinaStateChange(SalinaExploitStats state) {
    // The state is not checked here: `UpdateUI` keeps the buttons dead unless the field is owned
    // and working. The redraw brings risk and income in line with the new speed.
    m_Salina->GetData().ChangeState(state);
    UpdateUI();
    SoundCtrl::Play(SoundType::Click);
}
