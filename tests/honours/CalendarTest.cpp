/*
 * Checks the sign-in calendar, first its date rules on bare profiles and then the panel as a
 * player uses it. The panel grants a day only after a server has told it the time, so tests tap a
 * button and then call AnswerTime to deliver that reply. Progress is held in the profile as the
 * index of the last claimed day, where -1 means none, along with the time of that claim. A last
 * test compares the daily rewards with what a whole life earns.
 */
#include "foundation/menu/MainCtrl.h"
#include "foundation/player/GameDataController.h"
#include "foundation/util/Util.h"
#include "honours/achievements/AchievementData.h"
#include "honours/archive/Archive_FereBtn.h"
#include "honours/calendar/SignInRewardShow_7.h"
#include "honours/calendar/SignInReward_7_Data.h"
#include "honours/missions/DailyMissionCtrl.h"
#include "life/game_over/GameOverTables.h"
#include "life/game_over/Settlement.h"
#include "life/hints/MainHintCtrl.h"
#include "support/LifeTest.h"

namespace {

TEST(SignInRules, ANewDayBeginsAtFiveOnALaterDate) {
    // Both the date and the hour matter. A claim at 3:00 on the 5th is not renewed at 23:00 that
    // day, although five o'clock has passed, nor at 4:59 on the 6th. A claim at 23:00 is renewed
    // six hours later, at 5:00. Two dates later the hour no longer counts, so 0:30 on the 7th is a
    // new day. A claim dated after now gives none, and a time that cannot be read gives one.
    const struct {
        const char* claimed;
        DateTime now;
        bool isNewDay;
    } cases[] = {
        {"2026/1/5 3:00:00", {2026, 1, 5, 23}, false},  {"2026/1/5 3:00:00", {2026, 1, 6, 4, 59}, false},
        {"2026/1/5 23:00:00", {2026, 1, 6, 5}, true},   {"2026/1/5 23:00:00", {2026, 1, 7, 0, 30}, true},
        {"2026/1/5 12:00:00", {2026, 1, 12, 12}, true}, {"2026/1/9 12:00:00", {2026, 1, 5, 12}, false},
        {"scribble", {2026, 1, 5, 12}, true},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.now.ToString());
        LocalSelfJsonData profile;
        SignInRules::ClaimDay(profile, {});
        // ClaimDay moves the index to the first day and writes a time, so the case's own time has
        // to be put in after it.
        profile.signInTime_7 = example.claimed;
        EXPECT_EQ(SignInRules::CheckNewDay(profile, example.now), example.isNewDay);
        // The claimed day 0 is Done until a new day makes it Past. Day 1 opens at that moment, and
        // day 2 waits in both cases.
        EXPECT_EQ(SignInRules::GetState(profile, 0), example.isNewDay ? SignInState::Past : SignInState::Done);
        EXPECT_EQ(SignInRules::GetState(profile, 1), example.isNewDay ? SignInState::Open : SignInState::Wait);
        EXPECT_EQ(SignInRules::GetState(profile, 2), SignInState::Wait);
    }
}

TEST(SignInRules, AClaimDatedInTheFutureIsBroughtBackToNow) {
    LocalSelfJsonData profile;
    SignInRules::ClaimDay(profile, {2030, 1, 1});
    // This call matters for its effect on the profile: it pulls the stored time from 2030 back to
    // noon on the 5th. Without it the check for the 6th would still find a claim in the future.
    SignInRules::CheckNewDay(profile, {2026, 1, 5, 12});
    EXPECT_TRUE(SignInRules::CheckNewDay(profile, {2026, 1, 6, 12}));
}

class Calendar : public LifeTest {
protected:
    static SignInRewardShow_7& Panel() { return *MainCtrl::instance->signInRewardShow_7; }

    // The server says that it is noon, that many days after the test began.
    void AnswerTime(int days = 0) {
        // The reply is built from the test's own clock, as milliseconds since the Unix epoch after
        // "t=".
        web.Answer("time5a", {200, "t=" + ToText(clock.utc.AddDays(days).UnixMilliseconds())});
        Frames(3);
    }
};

TEST_F(Calendar, AClaimWaitsForTheServerAndIsGrantedOnce) {
    const double points = Profile().talentPoint;
    Tap("btnSignIn");
    Tap("weeks/0/days/0/btnGet");
    // The button is off while the reply is awaited, so a second tap cannot start another claim.
    EXPECT_FALSE(CanTap("weeks/0/days/0/btnGet"));
    // No reply comes within these six seconds, so the panel gives up with a hint, and the day
    // stays unclaimed.
    Wait(6);
    EXPECT_THAT(TextOf("objHint"), testing::HasSubstr("沒能核對時辰"));
    EXPECT_EQ(Profile().signInRewardIndex_7, -1);

    Reach("weeks/0/days/0/btnGet");
    Tap("weeks/0/days/0/btnGet");
    AnswerTime();
    Tap("getHint/btnOK");
    // A second reply for the same day must not pay again: the points rise by 600 once, and the
    // index stays at 0.
    Panel().RefreshTime(false);
    AnswerTime();
    EXPECT_EQ(Profile().talentPoint, points + 600);
    EXPECT_EQ(Profile().signInRewardIndex_7, 0);
    EXPECT_FALSE(CanTap("btnGet"));
}

TEST_F(Calendar, ASpouseIsUnlockedByClaimingHerDayNotByReachingIt) {
    // The first day is claimed at the clock's time moved on by eight hours, because claims are
    // dated in UTC+8 while the clock holds UTC.
    SignInRules::ClaimDay(Profile(), clock.utc.AddHours(8));
    Tap("btnSignIn");
    AnswerTime(1);
    EXPECT_TRUE(Archive_FereBtn::IsLock(3005));
    Tap("weeks/0/days/1/btnGet");
    // Opening the panel and claiming each ask for the time, so a second reply is needed. Only then
    // is 3005 unlocked, while 3006 waits for her own day.
    AnswerTime(1);
    EXPECT_FALSE(Archive_FereBtn::IsLock(3005));
    EXPECT_TRUE(Archive_FereBtn::IsLock(3006));
}

TEST_F(Calendar, AnExtraOpensWithItsDayAndNeedsNoServer) {
    // Index 1 means that two days have been claimed. That opens the first extra but not the
    // second.
    Profile().signInRewardIndex_7 = 1;
    Tap("btnSignIn");
    EXPECT_FALSE(CanTap("extras/1/btnGet"));
    Tap("extras/0/btnGet");
    Wait(1.1);
    Tap("getHint/btnOK");
    EXPECT_EQ(Profile().freeWatchTicket, 2);
    EXPECT_FALSE(CanTap("extras/0/btnGet"));
    // Taking an extra leaves the calendar where it was, so the third day is still there to claim.
    EXPECT_TRUE(CanTap("weeks/0/days/2/btnGet"));
}

TEST_F(Calendar, ANewDayOpensItAfterThePopupsUnlessItIsComplete) {
    // 13 is the last index of two weeks of seven days, so nothing is left to claim and the panel
    // stays shut. At 12 one day remains.
    Profile().signInRewardIndex_7 = 13;
    Panel().RefreshTime(true);
    AnswerTime();
    EXPECT_FALSE(Panel().IsActive());

    Profile().signInRewardIndex_7 = 12;
    // With a popup on screen the panel holds back even after the reply, and it opens once the
    // popup is closed.
    MainHintCtrl::instance->Tell("…");
    Panel().RefreshTime(true);
    AnswerTime();
    EXPECT_FALSE(Panel().IsActive());
    Tap("btnOK");
    EXPECT_TRUE(Panel().IsActive());
}

TEST_F(Calendar, TheSevenDayLayoutHasOneWeekAndPaysNoTalentPoints) {
    const double points = Profile().talentPoint;
    // The extra panel gets a name of its own, so that the paths below find it and not the menu's
    // usual calendar.
    MainCtrl::instance->Spawn<SignInRewardShow_7>("seven", SignInRewardShow_7::Layout::SevenDays).SetActive(true);
    EXPECT_TRUE(IsVisible("seven/weeks/0/days/6/btnGet"));
    EXPECT_FALSE(IsVisible("seven/weeks/1/days"));
    Tap("seven/weeks/0/days/0/btnGet");
    AnswerTime();
    // This layout advances the same index in the profile, but its first day pays no talent points
    // where the usual layout pays 600.
    EXPECT_EQ(Profile().signInRewardIndex_7, 0);
    EXPECT_EQ(Profile().talentPoint, points);
}

// A life counts for more than a day: a life that ends at the least median fortune that the balance aims at earns four
// times the talent points of any calendar day, any daily mission taken doubled, and the first-pack gift.
TEST_F(Calendar, NoDayGivesAQuarterOfWhatAnOrdinaryLifeEarns) {
    constexpr double kOrdinaryFortune = 3e7;
    const int life = Settlement::GetSciencePoint(OverTalentPDataDBModel::Instance().GetList(), kOrdinaryFortune, 1);
    // The largest gift of points is collected step by step, starting with the first-pack gift. The
    // two doubled missions alone come to 2 * (200 + 300) = 1000, so a life has to earn at least
    // 4000.
    double day = GameDataController::talentPointValue;
    for (const SignInReward_7_Data& row : SignInReward_7_DataDBModel::Instance().GetList()) {
        // Rows of other types are skipped, because their values count something other than talent
        // points.
        if (row.rewardType == SignInReward_Type::Talent) day = std::max(day, row.value);
    }
    // A day's two paying missions, each doubled.
    day = std::max(day, 2 * (DailyMissionCtrl::RewardAt(0)->amount + DailyMissionCtrl::RewardAt(1)->amount));
    // The award of a single honour is held to the same measure.
    for (const AchievementData& row : AchievementDataDBModel::Instance().GetList()) day = std::max(day, row.award);
    EXPECT_GE(life, 4 * day);
}

}  // namespace
