/*
 * Counts reported events twice: in the saved profile for today's mission, and in this object's
 * arrays for the challenges of the current life. Both counts go through Advance, which empties a
 * counter when it reaches the honour's target. DailyMissionExecute passes only menu challenges on
 * to JudgeFinishedAchievement, so any other event that should count for its challenge needs a
 * second call, as the two Report methods make. Either way of finishing sets the same lasting mark
 * in the profile.
 */
#include "honours/missions/DailyMissionState.h"

#include <algorithm>

#include "foundation/profile/PlayerPrfsTools.h"
#include "honours/achievements/AchievementCtrl.h"
#include "honours/achievements/AchievementData.h"
#include "honours/missions/DailyMissionCtrl.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "seasons/DramaCtrl.h"

namespace {

// The business of each mission from HonourId::FirstIndustry on.
constexpr std::array kIndustries{1010, 1002, 1003, 1004, 1006, 1008, 1005, 1001, 1011, 1012, 1009, 1007};
// A good's mission has the good's id plus this.
constexpr int kGoodsOffset = 31;

DailyMissionData& Today() {
    return PlayerPrfsTools::PlayData.dailyMissionData;
}

// Past the end for an id that has no counter.
std::size_t SlotOf(int ID) {
    // An id below the first gives a negative number, which the cast turns into a huge one: -1
    // becomes the largest size_t. So the single test against kHonourSlots catches ids on both
    // sides of the range.
    return static_cast<std::size_t>(ID - kFirstHonourId);
}

// These can be reached on the main menu, so they have no popup and go on counting.
bool IsMenuChallenge(int ID) {
    return (ID >= HonourId::RankedLife && ID <= HonourId::HeirloomDraw) || ID == HonourId::TalentUpgrade;
}

// True when this brings the counter to the honour's target; it then starts again from 0.
bool Advance(double& counter, int ID, double amount) {
    counter += amount;
    const AchievementData* row = AchievementDataDBModel::GetOriData(ID);
    if (!row || counter < row->value) return false;
    // What goes beyond the target is dropped: with a target of 5, a counter at 4 that gets 3 ends
    // at 0, not 2.
    counter = 0;
    return true;
}

// at() throws for an id without a slot, so both callers test the slot before they come here.
bool& ReachedMark(int ID) {
    return PlayerPrfsTools::PlayData.achievementLevel.isFinishedAchievements.at(SlotOf(ID));
}

}  // namespace

void DailyMissionState::DailyMissionExecute(int ID, double addValue, bool isSetValue) {
    // The tag also stops menu challenges that are reported through here. The Report methods still
    // reach their challenge, as they call JudgeFinishedAchievement themselves.
    if (GameCtrl::instance && GameCtrl::instance->dramaCtrl->tag_ignoreDailyMission) return;
    if (IsMenuChallenge(ID)) JudgeFinishedAchievement(ID, addValue, isSetValue);
    // While a reward waits, further reports are not counted, so they give no head start to the
    // next count. The slot test comes before the indexing below.
    if (ID != GetID() || SlotOf(ID) >= kHonourSlots || Today().isEligibleForAward) return;

    if (Advance(Today().values[SlotOf(ID)], ID, isSetValue ? addValue : 1)) {
        Today().isEligibleForAward = true;
        ReachedMark(ID) = true;
        if (DailyMissionCtrl::instance) DailyMissionCtrl::instance->UpdateUI();
    }
    // Runs for each counted report, not just the one that reaches the target, so partial progress
    // is kept too.
    PlayerPrfsTools::SaveUserData();
}

void DailyMissionState::JudgeFinishedAchievement(int ID, double addValue, bool isSetValue) {
    const std::size_t slot = SlotOf(ID);
    // A shown challenge is closed until InitValueInGame. Menu challenges never get that flag, so
    // they can be reached again and again in one life.
    if (slot >= kHonourSlots || isShowAchievement[slot] || AchievementCtrl::AreIgnored()) return;
    if (Advance(values_Achievement[slot], ID, isSetValue ? addValue : 1)) FinishedAchievement(ID);
}

void DailyMissionState::ReportIndustryAtTop(int industryID, int level_Max) {
    const int ID = GetIDOfIndustry(industryID);
    DailyMissionExecute(ID, level_Max, true);
    JudgeFinishedAchievement(ID, level_Max, true);
}

void DailyMissionState::ReportProfitableSale(int goodsID, double count) {
    const int ID = GetIDOfGoodsID(goodsID);
    DailyMissionExecute(ID, count, true);
    JudgeFinishedAchievement(ID, count, true);
}

void DailyMissionState::InitValueInGame() {
    // Counters and flags are cleared together: a flag left set would keep its challenge from
    // counting in the new life. The marks in the profile stay.
    values_Achievement.fill(0);
    isShowAchievement.fill(false);
}

int DailyMissionState::GetID() {
    DailyMissionData& today = Today();
    // Must come before the next line, as back() needs a list that is not empty.
    if (today.ID_MissionList.empty()) return HonourId::None;
    if (today.isFinished) return today.ID_MissionList.back();
    // Writes the corrected count back into the profile, so this getter can change saved data.
    today.missionAccomplishedCount = std::max(today.missionAccomplishedCount, 0);
    if (today.missionAccomplishedCount >= GetMissionCount()) return HonourId::None;
    return today.ID_MissionList[static_cast<std::size_t>(today.missionAccomplishedCount)];
}

int DailyMissionState::GetMissionCount() {
    return static_cast<int>(Today().ID_MissionList.size());
}

double DailyMissionState::GetSaveValue(int ID) {
    // Throws for an id without a counter. The value is back at 0 once the mission has reached its
    // target.
    return Today().values.at(SlotOf(ID));
}

int DailyMissionState::GetIndustryID(int ID) {
    if (ID < HonourId::FirstIndustry || ID > HonourId::LastIndustry) return 0;
    // The position in the table is the distance from FirstIndustry: one above it gives 1002. The
    // table therefore needs an entry for each id up to LastIndustry, in the same order.
    return kIndustries[static_cast<std::size_t>(ID - HonourId::FirstIndustry)];
}

int DailyMissionState::GetGoodsID(int ID) {
    return ID >= HonourId::FirstGoods && ID <= HonourId::LastGoods ? ID - kGoodsOffset : 0;
}

int DailyMissionState::GetIDOfIndustry(int IndustryID) {
    const auto* found = std::find(kIndustries.begin(), kIndustries.end(), IndustryID);
    if (found == kIndustries.end()) return HonourId::None;
    return HonourId::FirstIndustry + static_cast<int>(found - kIndustries.begin());
}

int DailyMissionState::GetIDOfGoodsID(int GoodsID) {
    const int ID = GoodsID + kGoodsOffset;
    // Turning the id back into a good tests the range: good 9 gives id 40, which counts only if it
    // lies between FirstGoods and LastGoods.
    return GetGoodsID(ID) == 0 ? HonourId::None : ID;
}

void DailyMissionState::FinishedAchievement(int ID) {
    // exchange returns the old mark, so the profile is saved only the first time that the honour
    // is reached.
    if (!std::exchange(ReachedMark(ID), true)) PlayerPrfsTools::SaveUserData();
    if (IsMenuChallenge(ID)) return;
    // Needs the hint controller of a running life. Menu challenges have returned by now, which
    // also leaves their flag unset.
    GameHintCtrl::instance->ShowAchievementHint(ID);
    isShowAchievement[SlotOf(ID)] = true;
}
