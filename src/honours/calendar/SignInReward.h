#pragma once

#include <memory>
#include <optional>
#include <string>

#include "honours/HeirloomFace.h"
#include "honours/Payout.h"
#include "honours/calendar/SignInReward_7_Data.h"

class FerePersonBase;

// What a row of the calendar gives. Each getter is empty unless the row is of its kind.
namespace SignInReward {

std::optional<Payout> GetPayout(const SignInReward_7_Data& row);
// In the sex that the player has chosen.
std::shared_ptr<FerePersonBase> GetFere(const SignInReward_7_Data& row);
std::optional<HeirloomFace> GetHeirloom(const SignInReward_7_Data& row);

// Grants any kind but a roll.
void Grant(const SignInReward_7_Data& row);
// Grants one draw from the gold box, and returns what came of it.
std::optional<HeirloomFace> Roll();

}  // namespace SignInReward
