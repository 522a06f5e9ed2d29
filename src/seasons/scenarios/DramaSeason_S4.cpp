/*
 * Moves the prices of a few goods by multiplying factors kept on the shared goods data. Each turn
 * follows the current event to its successor and applies that event's effects, then applies those
 * of a good the player hoards. The news panel only reads the results. `BeforeGameInit` has to run
 * before the first turn, since it gives `curEvent` the value that `JumpEvent` dereferences.
 */
#include "seasons/scenarios/DramaSeason_S4.h"

#include "economy/market/CommonSkill.h"
#include "economy/market/GoodsData.h"
#include "economy/market/GoodsItem_Pack.h"
#include "family/dating/DateCtrl.h"
#include "family/home/FereCtrl.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"
#include "life/game/HudButton.h"
#include "seasons/DramaCtrl.h"
#include "seasons/results/DramaRanklistCtrl.h"

namespace {

constexpr int kCharcoal = 1009;
constexpr std::array kListedGoods{kCharcoal, 1008, 1011, 1006, 1007, 1005};
constexpr std::array kViolentWeather{1003, 1005, 1007};
constexpr double kHighestFactor = 1024;

GoodsData& Good(int id) {
    return *GameDataController::itemMidDatas.at(id);
}

// Effects compound on what earlier turns left, within 1 to 1024. A factor of 4 hit by 0.5 becomes
// 2, 1 hit by 0.5 stays at 1, and 800 hit by 2 stops at 1024. As each step is clamped, the order
// of effects matters.
void ActIfe(const std::vector<DramaGoodData_S4>& effects) {
    for (const DramaGoodData_S4& effect : effects) {
        double& factor = Good(effect.targetID).mul_dramaGoodData_s4;
        factor = std::clamp(factor * effect.ifeValue, 1.0, kHighestFactor);
    }
}

void ListEffects(ui::List<DramaGameMsgTabItem_S4_Good>& list, const std::vector<DramaGoodData_S4>& effects) {
    list.Clear();
    for (const DramaGoodData_S4& effect : effects) list.Add(effect.targetID, "X" + ToText(effect.ifeValue));
}

}  // namespace

DramaGameMsgTabItem_S4_Good::DramaGameMsgTabItem_S4_Good(ui::Node* parent, std::string name, int goodID,
                                                         const std::string& factor)
    : Panel(parent, std::move(name)) {
    icon.SetSprite(Util::ToLanguageImg(Good(goodID).iconDefaultName));
    txName.SetText(Good(goodID).GetName());
    txMul.SetText(factor + Util::ToLanguageText("tx_code_bei"));
}

void DramaBuyGoodWarning_s4::Show() {
    SoundCtrl::Play(SoundType::Click);
    SetActive(true);
}

void DramaBuyGoodWarning_s4::Buy() {
    SoundCtrl::Play(SoundType::Click);
    SetActive(false);
    // Raised before the results open, so that whatever runs from there can already see why the run
    // ended.
    tag_resultPriceOverLimit = true;
    GameCtrl::instance->dramaRanklistCtrl->ShowTab_HasReward(Drama_Season::S4, false);
}

// Leaves `tag_resultPriceOverLimit` as it was, so declining does not end the run.
void DramaBuyGoodWarning_s4::Cancel() {
    SoundCtrl::Play(SoundType::Close);
    SetActive(false);
}

void DramaSeason_S4::BeforeGameInit() {
    DramaSeasonBase::BeforeGameInit();
    dramaCtrl->tag_s4_banSummary = true;
    dramaCtrl->tag_s4_requireTargetGoods = true;
    dramaCtrl->tag_s4_banBBC = true;
    dramaCtrl->tag_s4_banIndustry = true;
    dramaCtrl->tag_s4_banEnterment = true;
    dramaCtrl->tag_s4_mulGood = true;
    dramaCtrl->tag_s4_ignoreAgeMoney = true;
    dramaCtrl->tag_s4_banMood = true;
    dramaCtrl->tag_s4_banDailyEvent = true;
    dramaCtrl->tag_s4_banFere = true;
    dramaCtrl->tag_s4_banHouse = true;

    const auto& events = DramaSeasonData_S4_EventsDBModel::Instance().GetList();
    const auto root = std::ranges::find(events, true, &DramaSeasonData_S4_Events::tag_root);
    // The first row marked as root starts the chain. With no such row the index equals the list's
    // size and `at` throws, where dereferencing `root` would be undefined. The pointer leads into
    // the table's own list and owns nothing.
    curEvent = &events.at(static_cast<std::size_t>(root - events.begin()));
    btnSeason->button.SetText(Util::ToLanguageText("tx_ui_dramaNews"));
}

void DramaSeason_S4::AfterGameInit() {
    DramaSeasonBase::AfterGameInit();
    BanTab(TabType_Normal::Company);
    SetAges(10, 30);
    CommonSkill::AddShopItem(kCharcoal, static_cast<int>(Player::Instance().item_MaxCount), false);
    SetFortune(0);
    DateCtrl::instance->CreateFereItem();
    GameCtrl::instance->fereCtrl->UpdateUI();
    // Armed only here, after the starting goods have been added. The field begins as false, so a
    // `NoticeHoard` call before this line tells nothing.
    tag_showHoardHint = true;
    Introduce();
    GameCtrl::instance->ShowPage(TabType_Normal::Martket);
}

// The event comes before the hoard, and the clamp makes that count. From a factor of 1, an event
// of 0.5 and then a hoard of 2 give 1 and 2; the other way round they would give 2 and 1.
void DramaSeason_S4::NextYear() {
    JumpEvent();
    CheckMoreThanHalf();
}

void DramaSeason_S4::JumpEvent() {
    // Asked for once and kept, so that the hint and the event entered below concern the same id.
    const int next = curEvent->GetJumpID();
    // The id is tested first, so the hint is used up only by an event in `kViolentWeather`. Later
    // ones pass in silence.
    if (std::ranges::count(kViolentWeather, next) > 0 && std::exchange(tag_showViolentWeatherHint, false))
        Narrate("tx_code_firstWeather");
    curEvent = DramaSeasonData_S4_EventsDBModel::Instance().Get(next);
    ActIfe(curEvent->listGood);
}

void DramaSeason_S4::CheckMoreThanHalf() {
    // Cleared first, so that a hoard sold since the last turn neither moves prices nor appears in
    // the news.
    stockpile = nullptr;
    for (const auto& stack : Player::Instance().GetPackItems()) {
        // Exactly half is not a hoard: with a maximum of 100, a stack of 50 is skipped and one of
        // 51 counts.
        if (stack->count <= Player::Instance().item_MaxCount / 2) continue;
        for (const DramaSeasonData_S4_Goods& row : DramaSeasonData_S4_GoodsDBModel::Instance().GetList()) {
            // If several stacks qualify, the last match replaces the earlier ones, and one row at
            // most is applied below.
            if (row.baseGoodID == stack->data->ID) stockpile = &row;
        }
    }
    // Applied anew on each turn the hoard is kept, so an effect of 2 held for three turns
    // multiplies the factor by 8, up to the cap.
    if (stockpile) ActIfe(stockpile->listGood);
}

void DramaSeason_S4::NoticeHoard() {
    if (std::exchange(tag_showHoardHint, false)) Narrate("tx_code_beginHoard");
}

void DramaSeason_S4::ShowMsgTab() {
    SoundCtrl::Play(SoundType::Click);
    SetActive(true);
}

// Reads the factors without applying any, so the news can be opened repeatedly within a year. Each
// list is emptied before it is filled, which keeps rows from piling up.
void DramaSeason_S4::OnShown() {
    txEvent.SetText(Util::ToLanguageText(curEvent->des));
    ListEffects(eventEffects, curEvent->listGood);

    objGood.SetActive(stockpile != nullptr);
    if (stockpile) {
        txGood.SetText(Util::ToLanguageText("tx_code_stockpile", Good(stockpile->baseGoodID).GetName()));
        ListEffects(hoardEffects, stockpile->listGood);
    }

    listItem_GoodMul.Clear();
    // The good's whole accumulated factor, unlike the two lists above, which show the single steps
    // of the event and the hoard.
    for (const int id : kListedGoods) listItem_GoodMul.Add(id, ToText(Good(id).mul_dramaGoodData_s4, "0.###"));
}
