/*
 * Works out the state of a reward from the profile, and moves the profile on when a day begins or
 * is claimed. CheckNewDay and ClaimDay set the two flags in opposite ways, and only ClaimDay
 * advances the index. Neither saves the profile, so the caller must.
 */
#include "honours/calendar/SignInRules.h"

#include <algorithm>

#include "foundation/player/GameDataController.h"
#include "foundation/profile/LocalSelfJsonData.h"

namespace SignInRules {

int CurrentIndex(const LocalSelfJsonData& profile) {
    // With a stored index of 4, a new day makes 5 the current index. Claiming raises the stored
    // index to 5 and drops the flag, so the current index stays 5 and its state turns from Open to
    // Done.
    return profile.signInRewardIndex_7 + (profile.tag_signInAllowAward_7 ? 1 : 0);
}

SignInState GetState(const LocalSelfJsonData& profile, int index) {
    if (index < CurrentIndex(profile)) return SignInState::Past;
    if (index > CurrentIndex(profile)) return SignInState::Wait;
    return profile.tag_signInGetAward_7 ? SignInState::Done : SignInState::Open;
}

SignInState GetExtraState(const LocalSelfJsonData& profile, int markTimeNum) {
    const int index = markTimeNum - 1;
    if (index > CurrentIndex(profile)) return SignInState::Wait;
    const std::vector<int>& claimed = profile.signInExtRewardRec.listExt;
    if (std::find(claimed.begin(), claimed.end(), markTimeNum) == claimed.end()) return SignInState::Open;
    return index < CurrentIndex(profile) ? SignInState::Past : SignInState::Done;
}

bool CheckFereUnlock(const LocalSelfJsonData& profile, int fereID) {
    const auto& days = GameDataController::Instance().dicSignIn7Fere;
    const auto day = days.find(fereID);
    if (day == days.end()) return false;
    const SignInState state = GetState(profile, day->second);
    return state == SignInState::Past || state == SignInState::Done;
}

bool CheckNewDay(LocalSelfJsonData& profile, DateTime now) {
    const DateTime last = DateTime::Parse(profile.signInTime_7).value_or(DateTime::MinValue());
    const int days = (now.Date() - last.Date()).Days();
    // A last claim dated after today would hold back the next day until the clock caught up, so it
    // is moved to now.
    if (days < 0) profile.signInTime_7 = now.ToString();
    // One date later counts only from the refresh hour on, two or more at any hour. Missed days
    // still open a single entry, since the index moves only with a claim.
    const bool isNewDay = days > 1 || (days == 1 && now.Hour() >= GameDataController::RefreshTimeHour);
    if (isNewDay) {
        profile.tag_signInAllowAward_7 = true;
        profile.tag_signInGetAward_7 = false;
    }
    return isNewDay;
}

void ClaimDay(LocalSelfJsonData& profile, DateTime now) {
    profile.signInTime_7 = now.ToString();
    profile.signInRewardIndex_7 += 1;
    profile.tag_signInAllowAward_7 = false;
    profile.tag_signInGetAward_7 = true;
}

}  // namespace SignInRules
