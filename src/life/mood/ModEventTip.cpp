/*
 * Runs the mood event dialog from announcement to close. Init stores the event's id and swings the
 * mood at once; the player then accepts, which runs doEvent, or avoids the event, which ends in
 * ModAdReward. Both ways close through Finish, which clears the id, so a non-zero eventID means
 * that an event still awaits its answer.
 */
#include "life/mood/ModEventTip.h"

#include "family/dating/DateCtrl.h"
#include "family/spouses/FerePersonBase.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "life/hints/GameHintCtrl.h"
#include "life/mood/MoodEventCtrl.h"
#include "shop/ads/ADManager.h"

namespace {

constexpr int kFullSwing = 100;

}  // namespace

ModEventTip::ModEventTip(ui::Node* parent, std::string name) : Dialog(parent, std::move(name)) {
    // Both marks share a scale whose middle is the starting mood.
    gloomMark.SetRange(0, 2 * Player::initMood);
    elationMark.SetRange(0, 2 * Player::initMood);
}

void ModEventTip::Init(const HintEvent& pEvent) {
    eventID = pEvent.param;
    const bool elated = eventID == MoodEventCtrl::kLossEvent;
    // The loss was announced before the year's incomes came in; the fifth is taken of the cash at acceptance.
    tip_Text.SetText(elated ? CleanHintText(MoodEventCtrl::ElationText()) : pEvent.text);
    SoundCtrl::Play(pEvent.soundType);

    GameDataController& run = GameDataController::Instance();
    (elated ? run.tag_triggerMoodUp : run.tag_triggerMoodDown) = true;
    // The mood swings before the player has chosen, so the gauge below already shows the extreme.
    // ModAdReward takes it back to initMood if the event is avoided.
    Player& player = Player::Instance();
    player.ChangeMood(elated ? kFullSwing : -kFullSwing);

    objElated.SetActive(elated);
    // Distance from the starting mood as a share of it: a mood of 0 gives -1, initMood gives 0 and
    // twice initMood gives 1. The cast makes this a floating-point division.
    sdMood.SetValue(static_cast<double>(player.mood - Player::initMood) / Player::initMood);
    const MoodEventCtrl::StrikingMoods striking = MoodEventCtrl::Striking();
    gloomMark.SetValue(striking.gloom);
    elationMark.SetValue(striking.elation);
    objAvoid.SetActive(PlayerPrfsTools::PlayData.allRound != 0);
    SetActive(true);
}

void ModEventTip::OnClickOK() {
    if (doEvent) doEvent();
    Finish();
}

void ModEventTip::OnClickAd() {
    ADManager::Instance().ShowADOnAvoid();
}

void ModEventTip::GetADRewardFreeTicket() {
    m_StoreAndTicket.SpendTicket([this] { ModAdReward(); });
}

void ModEventTip::ModAdReward() {
    if (eventID == 0) return;  // it was accepted after a video that was closed early
    GameHintCtrl::instance->ShowOtherInformEventHint(Util::ToLanguageText("tx_code_AvoidMod"), SoundType::PopTab, true,
                                                     HintType_GameOther::Mood);
    Player::Instance().SetMoodToTarget(Player::initMood);
    Finish();
}

void ModEventTip::Finish() {
    SetActive(false);
    const auto& gambler = DateCtrl::instance->ferePs_2005;
    // The exchange stands first in the condition, so the id is cleared for every event, even with
    // no gambler to check.
    if (std::exchange(eventID, 0) == MoodEventCtrl::kLossEvent && gambler) gambler->CheckAppearCondition();
    // Comes last: should it open this dialog again, the id set by the new Init must not be wiped.
    GameHintCtrl::instance->ShowHintText();
}
