/*
 * Reads the calendar's rows and indexes the days that bring a spouse, so that the unlock rule can
 * look them up by id.
 */
#include "honours/calendar/SignInReward_7_Data.h"

#include "engine/Numbers.h"
#include "foundation/player/GameDataController.h"

SignInReward_7_Data SignInReward_7_DataDBModel::MakeEntity(const GameDataTableParser& row) {
    return {.markTimeNum = row.Int("markTimeNum"),
            .dayDiscribe = row.Text("dayDiscribe"),
            .signInWeek = row.Enum<SignInWeek>("weekEnumName"),
            .rewardType = row.Enum<SignInReward_Type>("reward_typeName"),
            .value = row.Double("value"),
            .rewardWord = row.Text("rewardWord")};
}

void SignInReward_7_DataDBModel::Init() {
    // Only the first call fills the map.
    if (std::exchange(tag_init, true)) return;
    int index = 0;
    // Counts every row, not just those with a spouse, because the index must match the day's place
    // in the table.
    for (const SignInReward_7_Data& row : GetList()) {
        if (row.rewardType == SignInReward_Type::Fere) {
            GameDataController::Instance().dicSignIn7Fere.emplace(RoundToInt(row.value), index);
        }
        ++index;
    }
}
