/*
 * Checks when a new day begins for the daily allowances, first as a plain comparison of two times
 * and then through the running game clock. The second test moves time with Wait and watches the
 * profile and the counters of Player.
 */
#include "foundation/player/DayChange.h"

#include "foundation/player/Global.h"
#include "foundation/player/Player.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "support/EngineTest.h"

namespace {
using Ticker = EngineTest;

TEST(DayChange, ADayBeginsAtFive) {
    // Hours before five belong to the day before. So 1/7 3:00 counts as 1/6 and is due after 1/5,
    // while 1/6 4:00 and 1/5 12:00 share a day even with the clock set back.
    const struct {
        const char* last;
        const char* now;
        bool isDue;
    } cases[] = {
        {"2026/1/5 4:30:00", "2026/1/5 4:59:59", false},  {"2026/1/5 4:30:00", "2026/1/5 5:00:00", true},
        {"2026/1/5 5:00:00", "2026/1/5 23:00:00", false}, {"2026/1/5 5:10:00", "2026/1/6 4:00:00", false},
        {"2026/1/5 23:00:00", "2026/1/6 5:00:00", true},  {"2026/1/5 10:00:00", "2026/1/7 3:00:00", true},
        {"2026/1/6 4:00:00", "2026/1/5 12:00:00", false},
    };
    for (const auto& [last, now, isDue] : cases) {
        EXPECT_EQ(DayChange::Between(*DateTime::Parse(last), *DateTime::Parse(now)).isRefreshDue, isDue)
            << last << " to " << now;
    }
}

TEST_F(Ticker, RefillsTheAllowancesOnceAndCountsSeconds) {
    LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
    preferences.values[PlayerPrfsTools::kRegisterTimeKey] = "2026/1/5";
    PlayerPrfsTools::GetUserData();
    PlayerPrfsTools::RefreshNewUser();
    EXPECT_TRUE(PlayerPrfsTools::isNewUser);
    profile.heirloomGoldTime = profile.heirloomRamdomSSR = 4;

    clock.utc = DateTime(2026, 1, 5, 20, 59, 57);  // three seconds before five in UTC+8
    Player::Instance().StartRecordTime();
    // A second start must not make the seconds count twice.
    Player::Instance().StartRecordTime();
    Wait(2.5);
    EXPECT_EQ(profile.heirloomGoldTime, 4);
    // Being new ends with the calendar date, already before five.
    EXPECT_FALSE(PlayerPrfsTools::isNewUser);

    Global::isGameStart = true;
    Wait(2);
    EXPECT_EQ(profile.heirloomGoldTime, 0);
    EXPECT_EQ(profile.heirloomRamdomSSR, 4);

    profile.heirloomGoldTime = 1;
    Wait(2);
    EXPECT_EQ(profile.heirloomGoldTime, 1);
    EXPECT_EQ(Player::Instance().online_time, 6);
    // Play time starts with the game, after two of the six full seconds.
    EXPECT_EQ(Player::Instance().play_time, 4);
}
}  // namespace
