/*
 * Plays each spouse's greeting after a random delay of up to fereWelcomeDelay, and silences them
 * again.
 */
#include "family/home/WelcomeVoices.h"

#include "engine/Random.h"
#include "family/spouses/FerePersonBase.h"
#include "foundation/player/GameDataController.h"
#include "foundation/sound/SoundCtrl.h"

void PlayWelcomeVoices(const std::vector<std::shared_ptr<FerePersonBase>>& feres) {
    for (const auto& fere : feres)
        SoundCtrl::Play(fere->GetWelcomeSound(), Random::Range(0.0f, GameDataController::fereWelcomeDelay));
}

void StopWelcomeVoices(const std::vector<std::shared_ptr<FerePersonBase>>& feres) {
    // Drops the greetings still waiting; the loop then stops those already sounding.
    SoundCtrl::StopAllDelay();
    for (const auto& fere : feres) SoundCtrl::Stop(fere->GetWelcomeSound());
}
