/*
 * Counts the time down and returns a use for each period overrun, up to the most allowed.
 */
#include "port/offers/WheelUses.h"

#include <algorithm>

#include "foundation/player/GameDataController.h"
#include "foundation/profile/PlayerPrfsTools.h"

void WheelUses::Refill(int seconds) {
    constexpr int kMost = GameDataController::hookADMaxCount;
    constexpr int kPeriod = GameDataController::hookADRefeshTime;
    int& uses = PlayerPrfsTools::PlayData.hook_Income_ADCount;
    int& countdown = PlayerPrfsTools::PlayData.hook_adTime_remain;

    uses = std::clamp(uses, 0, kMost);
    countdown = std::clamp(countdown, 0, kPeriod) - seconds;
    for (; countdown < 0 && uses < kMost; ++uses) countdown += kPeriod;
    // A full count holds the countdown at a whole period, so the wait begins only after a spin.
    if (uses == kMost) countdown = kPeriod;
}
