/*
 * Closes the offer and opens the window that follows: the duel if the player accepts, the question
 * of retirement if he declines.
 */
#include "ranked/duel/ChallengeHint.h"

#include "life/game/GameCtrl.h"
#include "life/retirement/EnsureGameOver.h"
#include "ranked/duel/ChallengeCtrl.h"

void ChallengeHint::OK() {
    SoundCtrl::Play(SoundType::Click);
    SetActive(false);
    GameCtrl::instance->challengeCtrl->SetActive(true);
}

void ChallengeHint::Decline() {
    SoundCtrl::Play(SoundType::Close);
    SetActive(false);
    GameCtrl::instance->objEnsureGameoverTab->SetActive(true);
}
