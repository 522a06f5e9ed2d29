// The order in which the game scene's popup queue shows what is pending.
#include <utility>

#include "economy/army/ArmyFightResultHint.h"
#include "economy/bank/BankCtrl.h"
#include "economy/bank/BankHint.h"
#include "economy/salt/BBCTip.h"
#include "family/banquet/BanquetAwardHint.h"
#include "family/banquet/BanquetCtrl.h"
#include "family/children/ChildJobs.h"
#include "family/children/ChildSetName.h"
#include "family/dating/DateCtrl.h"
#include "family/home/FereBeginMarry.h"
#include "family/home/FereCombineTip.h"
#include "family/home/FereEncounter.h"
#include "family/home/FereIncident.h"
#include "family/spouses/Fere3007ChooseSkill.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "heirlooms/skills/HeirloomSkill.h"
#include "heirlooms/skills/HeirloomsInLife.h"
#include "honours/achievements/AchievementHint.h"
#include "life/award/HintForScienceTreePoint.h"
#include "life/events/DailyEventCtrl.h"
#include "life/game/GameCtrl.h"
#include "life/game_over/GameOverUIController.h"
#include "life/guides/GuidCtrl.h"
#include "life/hints/AssetLvHint.h"
#include "life/hints/GameHintCtrl.h"
#include "life/mood/ModEventTip.h"
#include "life/summary/MsgSummaryCtrl.h"
#include "seasons/DramaCtrl.h"
#include "seasons/scenarios/DramaSeason_S4.h"
#include "shop/hints/Receipt.h"
#include "shop/offers/WatchADAddMoneyNew.h"

namespace {

// An item leaves its queue before it is shown, as showing it can run the queue again.
template <typename Item>
Item TakeFirst(std::deque<Item>& queue) {
    // The queue must not be empty, as front() on an empty deque is undefined; callers test for
    // that first. Items come out in the order they were queued.
    Item first = std::move(queue.front());
    queue.pop_front();
    return first;
}

}  // namespace

// One pass through the queues, ended by the first group that returns true. Whatever else is
// pending stays queued until a later call, such as the one TextBox::Close makes.
void GameHintCtrl::ShowHintText() {
    // Reading a flag with std::exchange also clears it, so the refresh runs once per request. It
    // does not end the pass.
    if (std::exchange(tag_showDateChooseSex, false)) GameCtrl::instance->dateCtrl->RefreshFereGoodfeeling();
    if (ShowUrgent() || ShowSummary() || ShowGoodsNews() || ShowMessage()) return;
    // Hides the text box left from an earlier hint, since the questions open dialogs of their own
    // and an empty queue should leave nothing on screen.
    hint_UI.SetActive(false);
    if (!ShowQuestion()) OnNothingPending();
}

// Here and in the other Show methods, true means that a popup has the screen and the pass must
// stop, while false lets the next group try.
bool GameHintCtrl::ShowUrgent() {
    if (std::exchange(tag_marryFirst, false)) {
        GameCtrl::instance->fereBeginMarry->Init();
        return true;
    }
    if (!banquetAwardEventList.empty()) {
        // An award popup that is still up keeps the next award in its queue. Returning true also
        // holds back everything ranked below it.
        if (m_BanquetAwardHint->IsActive()) return true;
        m_BanquetAwardHint->Show(TakeFirst(banquetAwardEventList));
        SoundCtrl::Play(SoundType::ReachAchieve);
        return true;
    }
    // Routed just like otherInformEventList in ShowMessage, but this list comes ahead of the
    // yearly summary and the news.
    if (!otherInformEventList2.empty()) {
        ShuntOtherHintMsg(TakeFirst(otherInformEventList2));
        return true;
    }
    if (std::exchange(tag_heirloomTaste, false)) {
        heirloomTaste->Init();
        return true;
    }
    if (!ScienceTreeInformEventList.empty()) {
        SoundCtrl::Play(SoundType::PopTab);
        GameCtrl& game = *GameCtrl::instance;
        game.hintForScienceTreePoint->SetMsg(TakeFirst(ScienceTreeInformEventList));
        // In the first round this hint opens the Award step of the guide and arms checkGuidOver,
        // so that OnNothingPending can show the Leave step once the queues have run dry. In other
        // rounds the flag is set to false.
        checkGuidOver = PlayerPrfsTools::PlayData.allRound == 1;
        if (checkGuidOver) game.m_GameOverUIController->ShowOverGuid(GameOverUIController::GuideStep::Award);
        return true;
    }
    return false;
}

bool GameHintCtrl::ShowSummary() {
    // The flag is cleared before the content is known, so a summary that UpdateContent turns down
    // is not tried again until the flag is set anew.
    if (!std::exchange(Player::Instance().tag_ShowIncomeMsgYear, false)) return false;
    if (GameCtrl::instance->dramaCtrl->tag_s4_banSummary) {
        GameCtrl::instance->dramaCtrl->dramaSeason_S4->ShowMsgTab();
        return true;
    }
    if (!GameCtrl::instance->msgSummaryCtrl->UpdateContent()) return false;
    SoundCtrl::Play(SoundType::PopTab);
    return true;
}

bool GameHintCtrl::ShowGoodsNews() {
    if (!std::exchange(Player::Instance().tag_ShowGoodsMsgYear, false)) return false;
    // Must be read before the list is drained below, after which it would be empty in every case.
    const bool quietYear = itemEventList.empty();
    // All the news goes into one text. Items A, B and C become A, a blank line, B, a blank line
    // and C; an empty list gives the stock sentence instead.
    std::string news = quietYear ? Util::ToLanguageText("tx_code_NoMaskEvent") : TakeFirst(itemEventList);
    while (!itemEventList.empty()) news += "\n\n" + TakeFirst(itemEventList);
    // Every asterisk in the joined news turns into a comma, so an item cannot show a literal
    // asterisk.
    objGoodsMsg.text.SetText(utf8::Replace(news, "*", ","));
    objQuietYear.SetActive(quietYear);

    // The first-play guide opens the news itself.
    if (PlayerPrfsTools::PlayData.tag_FirstTimeIn) return false;
    if (quietYear) HeirloomSkill::ActEquipImdSkill(HeirloomSkill::kKeepAge);
    ShowMaskMessage();
    return true;
}

// The order of the branches is the priority, and one call serves one branch. The result is false
// only when all of these sources are empty.
bool GameHintCtrl::ShowMessage() {
    if (!otherInformEventList.empty()) {
        ShuntOtherHintMsg(TakeFirst(otherInformEventList));
    } else if (!heirloomHintList.empty()) {
        hint_UI.SetActive(false);
        heirloomHint_Game->Init(TakeFirst(heirloomHintList));
        SoundCtrl::Play(SoundType::HeirloomTrigger);
    } else if (!illHintText.empty()) {
        // This is a single string and not a queue, so taking it has to leave an empty one behind,
        // or the same text would come up at the next pass.
        hint_UI.Show(std::exchange(illHintText, {}));
        SoundCtrl::Play(SoundType::ClickFail);
    } else if (!modEventList.empty()) {
        hint_UI.SetActive(false);
        modEventTip->Init(TakeFirst(modEventList));
    } else if (!listArmyResultList.empty()) {
        hint_UI.SetActive(false);
        // The pointer returned by TakeFirst is a temporary that lasts until the end of this
        // statement, which covers the call.
        armyFightResultHint->ShowHint(*TakeFirst(listArmyResultList));
    } else if (!bankEventList.empty()) {
        hint_UI.SetActive(false);
        bankHint->ShowMsg(TakeFirst(bankEventList));
    } else if (!achievementHintList.empty()) {
        // While an achievement is on display the next one stays queued, and so do the banquet and
        // diamond hints below it.
        if (achievementHint->IsShowing()) return true;
        achievementHint->ShowAchievementHint(TakeFirst(achievementHintList));
        SoundCtrl::Play(SoundType::ReachAchieve);
    } else if (!banquetEventList.empty()) {
        if (m_BanquetAwardHint->IsActive()) return true;
        m_BanquetAwardHint->Show(TakeFirst(banquetEventList));
        SoundCtrl::Play(SoundType::ReachAchieve);
    } else if (!getDiamondHintList.empty()) {
        m_GetDiamondHint->Show(TakeFirst(getDiamondHintList));
    } else {
        return false;
    }
    return true;
}

// Reached only when no news or message is left, so a question does not interrupt a run of hints.
bool GameHintCtrl::ShowQuestion() {
    if (std::exchange(GameDataController::Instance().tag_fere3007ChooseSkill, false)) {
        fere3007ChooseSkill->Show();
        return true;
    }

    BankCtrl& bank = *GameCtrl::instance->bankCtrl;
    if (std::exchange(bank.bankArea_Main.tag_breakUpWarning, false)) {
        bank.bankRiskAsk.Init();
        return true;
    }

    if (std::exchange(tag_ShowDailyEvent, false)) {
        GameCtrl::instance->dailyEventCtrl->dailyEventShow.SetActive(true);
        return true;
    }
    if (std::exchange(tag_fereAnnoy, false)) {
        GameCtrl::instance->fereIncident->Init();
        SoundCtrl::Play(SoundType::PopTab);
        return true;
    }
    // Has to come before the test of the list, so that a question it may add is asked in this same
    // pass.
    EnsureChildAskJobHint();
    if (!childAskSetJobEventList.empty()) {
        SoundCtrl::Play(SoundType::PopTab);
        GameCtrl::instance->childSetJobAsk->Init(TakeFirst(childAskSetJobEventList));
        return true;
    }

    // Entries whose spouse no longer has tag_Marry set are dropped unseen. The others keep their
    // order: of three with the middle one unset, the first and third remain.
    std::erase_if(pregnentFereEventList, [](const auto& fere) { return !fere->tag_Marry; });
    if (childSetName->IsActive()) return true;  // a hint about an empty name has just been closed
    if (!pregnentFereEventList.empty()) {
        childSetName->Init(TakeFirst(pregnentFereEventList));
        return true;
    }

    if (watchADAddMoneyNew->CheckAppear()) return true;

    // The last source of all, so these wait until every other queue is empty.
    if (BBCShowEventList.empty()) return false;
    ShuntOtherHintMsg(TakeFirst(BBCShowEventList));
    return true;
}

// Runs at the end of a pass that found nothing to show. Both guide checks can fire in the same
// call, and each clears its flag before it acts.
void GameHintCtrl::OnNothingPending() {
    GameCtrl::instance->m_BanquetCtrl->tag_allowShowLvUpHintAtOnce = true;

    if (std::exchange(checkGuid, false)) {
        GuidCtrl::instance->CheckContinue();
    }
    if (std::exchange(checkGuidOver, false)) {
        GameCtrl::instance->m_GameOverUIController->ShowOverGuid(GameOverUIController::GuideStep::Leave);
    }
}

// Picks the popup by type. The text box is hidden first, so that it does not stay up beside
// another popup; the kinds that use it show it again.
void GameHintCtrl::ShuntOtherHintMsg(const HintEvent& e) {
    hint_UI.SetActive(false);
    switch (e.type_gameOther) {
        // These kinds return and so skip the sound at the end, even though ifPlaySound is true by
        // default.
        case HintType_GameOther::None:
        case HintType_GameOther::CashNotEnough:
        case HintType_GameOther::TreasureSkill:
        case HintType_GameOther::Banquet:
            hint_UI.Show(e.text);
            return;
        case HintType_GameOther::Common:
        case HintType_GameOther::ShowChallengeBtn:
            hint_UI.Show(e.text);
            break;
        case HintType_GameOther::Default_Left:
            hint_UI_Left.Show(e.text);
            break;
        case HintType_GameOther::AssetLvHint:
            assetLvHint->Init(e);
            break;
        case HintType_GameOther::Mood:
            m_ModADResultTip.Show(e.text);
            break;
        case HintType_GameOther::BBC:
            m_BBCTip->Init(e.text);
            break;
        case HintType_GameOther::FereEncounter:
            // Only a raw pointer is handed over. The event's shared_ptr keeps the spouse alive
            // during the call, and afterwards some other owner has to.
            fereEncounter->Init(e.fere.get(), e.text);
            break;
        case HintType_GameOther::FereCombineTip:
            fereCombineTip->Show(e);
            break;
    }
    if (e.ifPlaySound) SoundCtrl::Play(e.soundType);
}
