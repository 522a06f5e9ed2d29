/*
 * Runs the daily missions one after another, drawing each from a pool when the one before has been
 * paid. UpdateUI is the hub: it starts a new day if needed, draws the next mission once all drawn
 * ones are accomplished, and redraws the panel. Both ways of taking a reward go through TakeReward
 * and then back to UpdateUI. Progress lives in the profile's daily data, while the pools are
 * members that Init or a new day must fill before a draw.
 */
#include "honours/missions/DailyMissionCtrl.h"

#include <algorithm>

#include "economy/industry/IndustryData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "heirlooms/talents/TalentShow.h"
#include "honours/achievements/AchievementData.h"
#include "honours/archive/Archive_Challenge_Hint.h"
#include "honours/missions/DailyMissionState.h"
#include "life/hints/MainHintCtrl.h"
#include "online/analytics/StatsSDKInit.h"

namespace {

constexpr int kTalentLevelForRanked = 10;
constexpr int kTopTalentLevel = 150;
constexpr int kShipLevelLimit = 100;

DailyMissionData& Today() {
    return PlayerPrfsTools::PlayData.dailyMissionData;
}

bool IsUnlockedGood(int goodsID) {
    // Only an entry that says the good is locked counts against it; a good with no entry passes.
    const auto& states = PlayerPrfsTools::PlayData.goodsStateList.listGoodsState;
    return std::none_of(states.begin(), states.end(),
                        [&](const GoodsState& state) { return state.leafID == goodsID && !state.tag_unlock; });
}

// The goods that a new profile may lack: the missions of the others are open from the start.
bool WaitsForGood(int ID) {
    return ID == 1036 || (ID >= 1041 && ID <= HonourId::LastGoods);
}

// The businesses that the port unlocks.
bool WaitsForIndustry(int ID) {
    return ID >= 1026 && ID <= HonourId::LastIndustry;
}

// Moves on to the next mission, and returns what the finished one is worth.
std::optional<Payout> TakeReward() {
    DailyMissionData& today = Today();
    // A negative count is treated as 0, so the first reward is still the one at position 0.
    const int position = std::max(today.missionAccomplishedCount, 0);
    // Clearing this is what stops a second payment, as both callers check it before they come
    // here.
    today.isEligibleForAward = false;
    today.missionAccomplishedCount = position + 1;
    if (today.missionAccomplishedCount == DailyMissionCtrl::kMissionsPerDay) today.isFinished = true;
    // Uses the position from before the increment: finishing the first mission sets the count to 1
    // and pays the reward at 0.
    return DailyMissionCtrl::RewardAt(position);
}

}  // namespace

DailyMissionCtrl::DailyMissionCtrl(ui::Node* parent, std::string name) : Panel(parent, std::move(name)) {
    instance = this;
    // The button stays inactive until Redraw finds a mission to show.
    btnSelect.SetInteractable(false);
}

void DailyMissionCtrl::Init() {
    // The pools come first, because the UpdateUI below may draw from them at once.
    InitMission();
    isInit = true;
    UpdateUI();
}

void DailyMissionCtrl::UpdateUI() {
    // Calls that arrive before Init are ignored, as the pools are not filled yet.
    if (!isInit) return;
    GetMission();
    // With two missions drawn and two accomplished, a third is drawn; with one accomplished, the
    // second is still running and nothing is drawn.
    if (Today().missionAccomplishedCount >= DailyMissionState::GetMissionCount()) GetNextMission();
    Redraw();
}

void DailyMissionCtrl::GetAward() {
    // Read before UpdateUI, which may draw the next mission, so that the event below names the
    // finished one.
    const int ID = DailyMissionState::GetID();
    SoundCtrl::Play(SoundType::Click);
    if (!Today().isEligibleForAward) return;

    if (const auto reward = TakeReward()) reward->Pay("任务");
    UpdateUI();

    // TakeReward has already raised the count, so the first finished mission reports 1.
    const int count = Today().missionAccomplishedCount;
    StatsSDKInit::SendEvent(Format("DailyMission_{0}", count));
    const std::string name = AchievementDataDBModel::Require(ID).GetName();
    Track::Event("complete_task", {{"task_id", ID}, {"task_name", name}, {"cur_count", count}});
}

void DailyMissionCtrl::GetAwardAD() {
    dailyMissionHint.SetActive(false);
    if (!Today().isEligibleForAward) return;
    if (auto reward = TakeReward()) {
        // Doubled before both the payment and the hint, so a reward of 50 pays 100 and shows 100.
        reward->amount *= 2;
        reward->Pay();
        dailyMissionAwardHint.ShowDailyMissionAwardHint(*reward);
    }
    UpdateUI();
}

// Tells whether a mission can be done in the player's present state. It is asked when the pools
// are filled and again at the draw, since levels and unlocks can change in between.
bool DailyMissionCtrl::CanMission(int ID) {
    if (ID == HonourId::RankedLife) return TalentShow::GetTalentAllLv() >= kTalentLevelForRanked;
    if (ID == HonourId::TalentUpgrade) return TalentShow::GetTalentAllLv() < kTopTalentLevel;
    if (ID == HonourId::ShipUpgrade) {
        const HookSaveData& port = PlayerPrfsTools::PlayData.hookSave;
        // The highest of the three levels decides: 40, 99 and 12 pass, while a single 100 rules
        // the mission out.
        return std::max({port.ship_countLv, port.ship_loadLv, port.ship_speedLv}) < kShipLevelLimit;
    }
    if (WaitsForGood(ID)) return IsUnlockedGood(DailyMissionState::GetGoodsID(ID));
    if (WaitsForIndustry(ID)) {
        const IndustryData* industry = IndustryDataDBModel::Instance().Get(DailyMissionState::GetIndustryID(ID));
        // A mission whose business is not in the table is not offered.
        return industry && industry->tag_show;
    }
    return !HonourId::IsOnlyReported(ID);
}

std::optional<Payout> DailyMissionCtrl::RewardAt(int position) {
    // The amounts are kept among the language texts, so these entries must hold plain numbers in
    // every language.
    const auto amount = [](const char* key) -> double { return Util::ToInt(Util::ToLanguageText(key)); };
    if (position == 0) return Payout{Track::Resource::Point, amount("tx_code_DailyMission_AwardFirst")};
    if (position == 1) return Payout{Track::Resource::Point, amount("tx_code_DailyMission_AwardSecond")};
    if (position == 2) return Payout{Track::Resource::Diamond, amount("tx_code_DailyMission_AwardThree")};
    // A position beyond the third pays nothing, and both callers handle the empty result.
    return std::nullopt;
}

// Rebuilds both pools from scratch, leaving out missions already drawn today so that none comes
// twice. A mission that becomes possible later enters a pool only at the next rebuild.
void DailyMissionCtrl::InitMission() {
    temp_ID_MissionList_Grade_1.clear();
    temp_ID_MissionList_Grade_2.clear();
    const std::vector<int>& drawn = Today().ID_MissionList;
    for (const AchievementData& row : AchievementDataDBModel::Instance().GetList()) {
        if (row.ID == 0 || !row.tag_singleRound || !CanMission(row.markID)) continue;
        if (std::find(drawn.begin(), drawn.end(), row.markID) != drawn.end()) continue;
        if (row.grade == 1) temp_ID_MissionList_Grade_1.push_back(row.markID);
        if (row.grade == 2) temp_ID_MissionList_Grade_2.push_back(row.markID);
    }
}

void DailyMissionCtrl::GetMission() {
    DailyMissionData& today = Today();
    if (today.isInitToday) return;
    // A mission's progress outlives the day; a reward that was not claimed does not.
    today = {.isInitToday = true, .values = today.values};
    // Has to follow the reset, which empties the list of drawn missions; otherwise yesterday's
    // would be left out of today's pools.
    InitMission();
    GetNextMission();
}

void DailyMissionCtrl::GetNextMission() {
    const int drawn = DailyMissionState::GetMissionCount();
    if (drawn >= kMissionsPerDay) return;
    // The last mission of the day comes from grade 2 and those before it from grade 1. If a day
    // had three, draws 0 and 1 would use grade 1 and draw 2 grade 2.
    std::vector<int>& pool = drawn == kMissionsPerDay - 1 ? temp_ID_MissionList_Grade_2 : temp_ID_MissionList_Grade_1;
    while (!pool.empty()) {
        const int ID = Random::Pick(pool);
        // Removed before the check, so a mission that has become impossible is not picked again
        // and the loop comes to an end.
        std::erase(pool, ID);
        if (!CanMission(ID)) continue;
        Today().ID_MissionList.push_back(ID);
        // Saved at once, so the drawn mission is kept in the profile. If the pool runs out,
        // nothing is drawn or saved.
        PlayerPrfsTools::SaveUserData();
        return;
    }
}

void DailyMissionCtrl::Redraw() {
    const DailyMissionData& today = Today();
    const bool isDone = today.isFinished || today.missionAccomplishedCount == kMissionsPerDay;
    const AchievementData* mission = AchievementDataDBModel::GetOriData(DailyMissionState::GetID());
    // A finished day needs no mission, so a missing one matters only while the day goes on. The
    // panel then keeps what it showed before.
    if (!isDone && !mission) {
        Log::Error("每日任务出错：no mission is left to draw");
        return;
    }

    const bool rewardWaits = !isDone && today.isEligibleForAward;
    btnSelect.SetInteractable(!isDone);
    btnSelect.SetChecked(rewardWaits);
    img_MissionState.SetSprite(Util::ToLanguageImg(rewardWaits ? "icon_gift" : "menu_missions"));
    text_MissionState.SetText(
        Util::ToLanguageText(rewardWaits ? "tx_code_DailyMission_TextOne" : "tx_code_DailyMission_TextTow"));
    text_Schedule.SetActive(!isDone);
    // Shows the mission under way, not the number finished: with none finished it starts at 1.
    // After the last one it would pass the total, which is why it is hidden then.
    text_Schedule.SetText(Format("({0}/{1})", today.missionAccomplishedCount + 1, kMissionsPerDay));
    // The mission may be null once the day is done, so its name is read only in the other branch.
    text_MissionName.SetText(isDone ? Util::ToLanguageText("tx_code_DailyMission_MissionAccomplished")
                                    : Util::ToLanguageText("tx_code_DailyMission_TextSix") + mission->GetName() +
                                          Util::ToLanguageText("tx_code_DailyMission_TextFour"));
}

void DailyMissionCtrl::ShowMissionMSG() {
    const int ID = DailyMissionState::GetID();
    if (ID == HonourId::None) return;
    SoundCtrl::Play(SoundType::Click);
    // The same button offers the reward when one is waiting and otherwise explains the current
    // mission.
    if (Today().isEligibleForAward) {
        dailyMissionHint.ShowDailyMissionHint();
    } else {
        MainHintCtrl::instance->archive_Challenge_Hint->ShowMsg(ID);
    }
}
