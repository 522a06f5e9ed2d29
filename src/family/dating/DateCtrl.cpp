/*
 * Runs the dating page: it sells rolls, lists the candidates who have been met and can marry one
 * off without courtship. A paid roll goes from `ShowRollFereAskTab` to `Sure_RollFere`, which
 * charges for it and lets `MeetsSomebody` choose between `RollFere` and a miss. `CreateFereItem`
 * builds the rows from `dicFere`. The empty-list text and the refresh offer are both worked out
 * from the rows that are active, so they have to be updated after a row appears or goes.
 */
#include "family/dating/DateCtrl.h"

#include "family/dating/DatePrices.h"
#include "family/entertainment/EntertainCtrl.h"
#include "family/spouses/FamilyRules.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "heirlooms/skills/HeirloomSkill.h"
#include "life/game/GameCtrl.h"
#include "life/guides/GuidCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "online/analytics/StatsSDKInit.h"
#include "online/analytics/Track.h"

namespace {
constexpr std::size_t kListedForRefresh = 3;  // the offer to roll properties again waits for this many
constexpr int kBlankEntries = 5;              // the list ends with entries that hold nobody
}  // namespace

// `GameCtrl::instance` must be set before this runs, as the tab's handler is attached here.
DateCtrl::DateCtrl(ui::Node* parent, std::string name) : Panel(parent, std::move(name)) {
    instance = this;
    GameCtrl::instance->SystemTab(TabType_Normal::Fere).SetHandler([this] { Show(); });
}

void DateCtrl::Show() {
    SoundCtrl::Play(SoundType::SwitchTab);
    GameCtrl::instance->ShowPage(TabType_Normal::Fere);
    EntertainCtrl::HideDateRedPoint();
    GuidCtrl::instance->CheckContinue();
}

// Takes no money and checks no marriage condition. The pointer comes by value because the caller
// may pass an element of one of the lists that are erased from at the end.
void DateCtrl::MarryWithoutCourtship(Fere fere) {
    Player& player = Player::Instance();
    fere->tag_Show = true;
    fere->curGoodFeeling = FerePersonBase::kMarriedFavour;
    fere->Marry();
    GameDataController::RecordFere(fere->ID);
    SoundCtrl::Play(SoundType::Merry);
    player.listFere.push_back(fere);
    // `DateItem::SetFereData` reads this tag, so the row stays hidden when the list is built
    // later.
    fere->tag_Marry = true;
    player.AddOrRemoveFere(fere, true);
    player.CombineFere();
    player.UpdateFereSkillMul();
    std::erase(listDefaultFere, fere);
    // The roll weights are not summed again here; `CreateFereItem`, which follows the marriages,
    // does that through `RemoveTargetFere`.
    std::erase(listFactRollFere, fere);
}

void DateCtrl::CreateFereItem(const Fere& theOtherFere) {
    listDateItem.Clear();
    for (const auto& [id, fere] : dicFere) {
        if (id != FereId::Nobody) listDateItem.Add().SetFereData(fere);
    }
    // Like the entry of anyone not yet met, these stay hidden.
    for (int blank = 0; blank < kBlankEntries; ++blank) listDateItem.Add().SetActive(false);
    // Somebody already met when the list is built gets a visible row, and leaves both the
    // first-marriage list and the roll.
    if (theOtherFere) {
        theOtherFere->SwitchDateItem(true);
        std::erase(listDefaultFere, theOtherFere);
    }
    // Also needed when the argument is null: nothing is erased then, but the weights are summed
    // and the empty-list text is set.
    RemoveTargetFere(theOtherFere);
    HeirloomSkill::ActEquipImdSkill(HeirloomSkill::kEarlyAcquaintance);
}

std::vector<DateItem*> DateCtrl::GetShowFere() const {
    std::vector<DateItem*> shown = listDateItem.Rows();
    std::erase_if(shown, [](const DateItem* item) { return !item->IsActive(); });
    return shown;
}

void DateCtrl::ShowNoneText() {
    txFereNone.SetActive(GetShowFere().empty());
    RefeshADState();
}

void DateCtrl::RefreshFereGoodfeeling() {
    for (DateItem* item : listDateItem.Rows()) {
        // The blank entries at the end have no `fereData`.
        if (item->fereData) item->ShowMsg();
    }
}

int DateCtrl::GetSetCount() const {
    return FamilyRules::SetCount(Player::Instance().listFereCombine.size(),
                                 tag_harmoney ? heCombineStep : FamilyRules::kSetSize);
}

double DateCtrl::GetSpendMoney() const {
    const Player& player = Player::Instance();
    return FamilyRules::RollPrice(roundNum, player.adjHouse_1001 + player.adjHeirloom_1001);
}

void DateCtrl::UpdateBtnState() {
    const double price = GetSpendMoney();
    ShowAffordable(btnRoll, price);
    txRollPrice.SetText(NumConverFunTool::UnitConverMOB(price));
}

void DateCtrl::ShowRollFereAskTab() {
    const std::string price = NumConverFunTool::UnitConverMOB(GetSpendMoney());
    if (Player::Instance().money < GetSpendMoney()) {
        SoundCtrl::Play(SoundType::ClickFail);
        GameHintCtrl::instance->ShowError(Util::ToLanguageText("tx_code_fereSpend", price));
        return;
    }
    txRollFereAsk.SetText(Util::ToLanguageText("tx_code_rollFereAsk", price));
    objRollFereAskTab.SetActive(true);
}

void DateCtrl::Sure_RollFere() {
    Player& player = Player::Instance();
    GameHintCtrl& hints = *GameHintCtrl::instance;
    objRollFereAskTab.SetActive(false);
    // Tested again, as the cash may have changed while the dialog was open.
    if (!CanAfford(GetSpendMoney())) return;
    // Charged before `roundNum` goes up, because `GetSpendMoney` works from it; the other way
    // round, this roll would cost the price of the next.
    player.money -= GetSpendMoney();
    ++roundNum;
    StatsSDKInit::SendEvent("user_RollFere");
    Track::LifeEvent("user_RollFere");

    if (MeetsSomebody()) {
        RollFere(true);
        SoundCtrl::Play(SoundType::DateSuccess);
        mustBingoCal = 0;
    } else {
        hints.ShowOtherInformEventHint(Util::ToLanguageText("tx_code_loseRollTip"));
        // After three misses in a row the fourth roll is sure, as long as the pool still has
        // weight.
        ++mustBingoCal;
    }
    hints.ShowHintText();
}

// Once shown, the offer stays until it is used up.
void DateCtrl::RefeshADState() {
    const bool due = GetShowFere().size() >= kListedForRefresh && PlayerPrfsTools::PlayData.allRound != 0;
    // Two visible rows do not bring the button up, but once three have done so it stays if the
    // list shrinks to two, until `refeshFereTime` reaches 0.
    ad_Refesh.SetActive(GameDataController::refeshFereTime > 0 && (due || ad_Refesh.IsActive()));
    txAdTime.SetText(Util::ToLanguageText("tx_code_showADTime", GameDataController::refeshFereTime,
                                          GameDataController::kFereRefreshesPerLife));
}

// Does not lower `refeshFereTime` itself; the text shows the count as it stands at the call.
void DateCtrl::DoRefeshFere() {
    for (DateItem* item : GetShowFere()) {
        item->fereData->property.RollType();
        item->ShowMsg();
    }
    RefeshADState();
    GameHintCtrl::instance->Tell(Util::ToLanguageText("tx_code_refeshFere"));
}
