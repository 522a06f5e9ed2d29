#pragma once

#include "engine/DateTime.h"

struct LocalSelfJsonData;

// Claimed before today, claimed today, to be claimed now, not yet reached.
enum class SignInState { None, Past, Done, Open, Wait };

// The calendar's rules, on the five fields that the profile keeps of it. Every time is the server's, in UTC+8.
namespace SignInRules {

// The index, from 0, of the day that is open or was claimed today.
int CurrentIndex(const LocalSelfJsonData& profile);
// Of the day with that index.
SignInState GetState(const LocalSelfJsonData& profile, int index);
// Of the extra reward that day `markTimeNum` opens.
SignInState GetExtraState(const LocalSelfJsonData& profile, int markTimeNum);
// Whether the calendar has already brought that spouse.
bool CheckFereUnlock(const LocalSelfJsonData& profile, int fereID);

// Opens the next day when one has begun since the last claim, and says whether one has.
bool CheckNewDay(LocalSelfJsonData& profile, DateTime now);
void ClaimDay(LocalSelfJsonData& profile, DateTime now);

}  // namespace SignInRules
