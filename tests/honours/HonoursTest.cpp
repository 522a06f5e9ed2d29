/*
 * Checks how honours are gained, saved and announced. The AchievementCtrl checks compare the state
 * of a life or profile with targets from the honours table, and a gain goes both into the record
 * of the current life and into a count in the profile. The record stops a second gain in one life,
 * while the count lasts over lives, so tests look at one or the other. Announcements wait in a
 * queue that ShowHintText starts and that moves on as each popup is closed. Targets are read from
 * the table, so most tests hold when its numbers change.
 */
#include "engine/Utf8.h"
#include "foundation/menu/MainCtrl.h"
#include "honours/achievements/AchievementCtrl.h"
#include "honours/achievements/AchievementData.h"
#include "honours/achievements/AchievementShow.h"
#include "honours/missions/DailyMissionState.h"
#include "life/hints/MainHintCtrl.h"
#include "seasons/DramaCtrl.h"
#include "support/LifeTest.h"
#include "support/ShippedTablesTest.h"

namespace {

using testing::HasSubstr;

class Honours : public LifeTest {
protected:
    static GameDataController& Data() { return GameDataController::Instance(); }
    static double Target(int ID) { return AchievementDataDBModel::Require(ID).value; }
    static double TimesGained(int ID) { return Data().GetAchievementSave(ID).count; }

    // Age and money are set before the two fortune checks run, since the checks read both.
    static void CheckFortuneAt(int age, double money) {
        GameDataController::year = age;
        Life().money = money;
        AchievementCtrl::Achievement1006();
        AchievementCtrl::Achievement1007();
    }
};

TEST_F(Honours, AnOlderProfileGainsTheMissingSavesAndKeepsItsOwn) {
    auto& saves = Profile().achievementSaveList.listACMSave;
    // The reference points into the profile, so entries that Init adds show up in it. The list
    // starts with a single honour, gained three times.
    saves = {{.markID = 1004, .count = 3}};
    AchievementDataDBModel::Instance().Init();
    // The second Init must find nothing to add, or the list would grow past 100.
    AchievementDataDBModel::Instance().Init();
    EXPECT_EQ(saves.size(), 100u);
    // Comparing addresses shows that the old entry is still the first one and has no newer twin
    // that is found before it.
    EXPECT_EQ(&Data().GetAchievementSave(1004), &saves.front());
    EXPECT_EQ(TimesGained(1004), 3);
}

using HonourTable = ShippedTablesTest;

TEST_F(HonourTable, NewHonoursJoinTheProfileInTheTablesOrder) {
    // The rows are deliberately not in order of ID. The saved 1001 keeps its place at the front,
    // and 2001 and 1002 follow as the table lists them, not sorted.
    Ship(AchievementDataDBModel::FileName, {"ID", "markID"}, {{"2001", "2001"}, {"1002", "1002"}, {"1001", "1001"}});
    auto& saves = PlayerPrfsTools::PlayData.achievementSaveList.listACMSave;
    saves = {{.markID = 1001}};
    AchievementDataDBModel::Instance().Init();
    std::vector<int> order;
    for (const AchievementSave& save : saves) order.push_back(save.markID);
    EXPECT_EQ(order, (std::vector{1001, 2001, 1002}));
}

TEST_F(Honours, EachIsGainedAtItsTargetOnceALifeUnlessTheScenarioIgnoresHonours) {
    using namespace AchievementCtrl;
    // Each entry brings its counter to n and then runs the check, or passes n straight to it. For
    // 1003 the money changes by the gap between n and the present total, so the total comes to n
    // whatever else is owned.
    const std::map<int, std::function<void(int)>> checks{
        {1001, [](int n) { Data().bankBreakUpTime = n, Achievement1001(); }},
        {1003, [](int n) { Life().money += n - Life().GetTotalMoney(), Achievement1003(); }},
        {1004, [](int n) { Data().bugLand = n, Achievement1004(); }},
        {1008, [](int n) { Data().bugSalina = n, Achievement1008(); }},
        {1009, Achievement1009},
        {1010, Achievement1010},
        {1011, Achievement1011},
    };
    StartLife();
    for (const auto& [ID, check] : checks) {
        SCOPED_TRACE(ID);
        const int target = static_cast<int>(Target(ID));
        // One below the target is not enough, and neither is the target itself while the scenario
        // ignores honours. The zero count below covers both.
        check(target - 1);
        Game().dramaCtrl->tag_ignoreAchievement = true;
        check(target);
        Game().dramaCtrl->tag_ignoreAchievement = false;
        EXPECT_EQ(TimesGained(ID), 0);
        // The ignored attempt must not use up the honour, so the same value now gains it.
        check(target);
        EXPECT_TRUE(Data().dicACMRecord.contains(ID));
        // The target is met again in the same life, and the count must stay at 1.
        check(target + 1);
        EXPECT_EQ(TimesGained(ID), 1);
    }
}

TEST_F(Honours, ALateFortuneMustBeTheFirst) {
    // The larger of the two targets satisfies both honours, so only the age decides.
    const double rich = std::max(Target(1006), Target(1007));
    const struct {
        int firstRichAt;
        // The early honour still counts at 25 and the late one from 55 on. 26 and 54 are the
        // nearest ages that give neither.
        bool early, late;
    } cases[] = {{25, true, false}, {26, false, false}, {54, false, false}, {55, false, true}};
    StartLife();
    for (const auto& life : cases) {
        SCOPED_TRACE(life.firstRichAt);
        // The record of the previous case has to be cleared, or its honours would still be found
        // here.
        Data().ResetAllData();
        CheckFortuneAt(life.firstRichAt, rich);
        // At 58 the player is rich at a late age, but for those first rich at 25, 26 or 54 it is
        // not the first time, so the late honour stays out of reach.
        CheckFortuneAt(58, rich);
        EXPECT_EQ(Data().dicACMRecord.contains(1006), life.early);
        EXPECT_EQ(Data().dicACMRecord.contains(1007), life.late);
    }
}

TEST_F(Honours, ALifeAloneMustRunToItsLastYear) {
    StartLife();
    // One year short of the maximum gives nothing, and the maximum itself is enough.
    GameDataController::year = Life().year_Max - 1;
    AchievementCtrl::Achievement1005();
    EXPECT_EQ(TimesGained(1005), 0);
    GameDataController::year += 1;
    AchievementCtrl::Achievement1005();
    EXPECT_EQ(TimesGained(1005), 1);
}

TEST_F(Honours, ClosingOnePopupBringsTheNext) {
    StartLife();
    AchievementCtrl::Achievement1009(99);
    AchievementCtrl::Achievement1010(99);
    Hints().ShowHintText();
    // A second call while the first popup is open must neither skip an honour nor show one twice.
    // The loop then expects both, in the order gained.
    Hints().ShowHintText();
    for (const int ID : {1009, 1010}) {
        EXPECT_THAT(TextOf("achievementHint"), HasSubstr(AchievementDataDBModel::Require(ID).GetName()));
        Tap("achievementHint/btnOK");
    }
    EXPECT_FALSE(IsVisible("achievementHint"));
}

// A condition is told with narrow commas, in the menu's wall of honours as under the epitaph.
TEST_F(Honours, AConditionIsToldWithNarrowCommas) {
    const AchievementData& bankrupt = AchievementDataDBModel::Require(1001);
    const std::string condition = utf8::Replace(bankrupt.GetCondition(), "，", ",");
    // The text must really contain a wide comma, or the comparisons below would pass without
    // proving anything.
    ASSERT_NE(condition, bankrupt.GetCondition());

    MainCtrl::instance->achievementShow->SetActive(true);
    Tap("achievementShow/cells/0/btn");
    EXPECT_EQ(TextOf("objHint/txHint"), condition);
    Tap("objHint/btnOK");

    StartLife();
    // The honour is recorded within this life so that the list under the epitaph has it as its
    // first entry.
    Data().RecordAchievement(1001);
    Tap("game/btnMenu");
    Tap("gameMenu/btnRetire");
    Tap("earlyRetirement/btnOK");
    Tap("skipArea");
    Tap("skipArea");
    while (IsVisible("award")) Tap("award/objBtn_GetAtOnce");
    Tap("tfACMContent/0/btn");
    EXPECT_THAT(TextOf("hint_UI"), HasSubstr(condition));
}

TEST_F(Honours, ReputationCompletesItsMissionInALaterLifeToo) {
    const int fame = static_cast<int>(Target(HonourId::Reputation));
    StartLife();
    Life().ChangeReputation(fame);
    EXPECT_TRUE(AchievementCtrl::IsReached(HonourId::Reputation));

    // A new life begins with the honour already gained in the last one. The mission must still be
    // completed by the same rise in reputation.
    Life().Init();
    Life().reputation = 0;
    Profile().dailyMissionData = {.ID_MissionList = {HonourId::Reputation}, .isInitToday = true};
    Life().ChangeReputation(fame);
    EXPECT_TRUE(Profile().dailyMissionData.isEligibleForAward);
}

TEST_F(Honours, EveryLevelPassedIsAnnouncedOnce) {
    // Reaching the target of 2037 passes 2036 on the way, so both are due, the lower one first.
    // The second check must add neither again.
    Profile().bankBreakUpTime = Target(2037);
    AchievementCtrl::CheckLifetimeLines();
    AchievementCtrl::CheckLifetimeLines();
    EXPECT_TRUE(MainCtrl::instance->objRedPoint_Achieve.IsActive());
    MainHintCtrl::instance->ShowHintText();
    for (const int ID : {2036, 2037}) {
        EXPECT_THAT(TextOf("objHint"), HasSubstr(AchievementDataDBModel::Require(ID).GetName()));
        Tap("btnOK");
    }
    EXPECT_FALSE(IsVisible("objHint"));
}

}  // namespace
