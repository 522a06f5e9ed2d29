/*
 * Checks the three daily missions: how they are drawn, counted, paid and replaced. The profile's
 * DailyMissionData holds the list of missions, the counters and whether a reward is due.
 * DailyMissionState adds progress to it, and DailyMissionCtrl pays the reward and draws the next
 * mission. Tests often write Today() directly to choose the mission, then act and look at the
 * counter or at the reward. The last part plays features through their real buttons, to show that
 * each one reports to its own mission.
 */
#include <functional>

#include "economy/industry/IndustryData.h"
#include "economy/market/GoodsData.h"
#include "engine/Random.h"
#include "foundation/menu/MainCtrl.h"
#include "heirlooms/collection/HeirloomCtrl.h"
#include "heirlooms/collection/HeirloomShow.h"
#include "honours/achievements/AchievementCtrl.h"
#include "honours/achievements/AchievementData.h"
#include "honours/missions/DailyMissionCtrl.h"
#include "honours/missions/DailyMissionState.h"
#include "seasons/DramaCtrl.h"
#include "support/LifeTest.h"

namespace {

constexpr int kRice = 1006;
// Profitable sales of the good above count toward this mission.
constexpr int kRiceMission = 1037;

class Missions : public LifeTest {
protected:
    static DailyMissionData& Today() { return Profile().dailyMissionData; }
    static DailyMissionState& State() { return DailyMissionState::Instance(); }
    static const AchievementData& Row(int ID) { return AchievementDataDBModel::Require(ID); }

    // Reports the whole target of whatever mission is current, so a test can finish it without
    // knowing which one was drawn.
    static void Fulfil() { State().DailyMissionExecute(State().GetID(), Row(State().GetID()).value, true); }
    // The mission has to be completed before the tap, since the button leads to its reward.
    void OpenReward() {
        Fulfil();
        Tap("btnSelect");
    }
};

TEST_F(Missions, ADayPaysThreeDifferentMissionsPlainOrDoubled) {
    Profile().talentPoint = 0;
    Profile().freeWatchTicket = 1;
    OpenReward();
    Tap("dailyMissionHint/btnGet");
    // The first reward is taken plain, and the display moves on to the second mission.
    EXPECT_EQ(Profile().talentPoint, 200);
    EXPECT_EQ(TextOf("text_Schedule"), "(2/3)");

    Wait(1);
    OpenReward();
    Tap("dailyMissionHint/btnAD");
    // The doubled reward appears only after the video, which takes time, so the test waits for its
    // button.
    WaitUntil([&] { return CanTap("dailyMissionAwardHint/btnOK"); });
    Tap("dailyMissionAwardHint/btnOK");
    // 800 is the earlier 200 plus twice the second reward of 300.
    EXPECT_EQ(Profile().talentPoint, 800);

    OpenReward();
    // A ticket takes the place of the video, so no wait is needed. It is used up, and this reward
    // is paid in diamonds.
    Tap("dailyMissionHint/btnTicket");
    Tap("dailyMissionAwardHint/btnOK");
    EXPECT_EQ(Profile().diamond, 60);
    EXPECT_EQ(Profile().freeWatchTicket, 0);
    // After the third reward there is nothing more to select that day.
    EXPECT_FALSE(CanTap("btnSelect"));

    const std::vector<int>& drawn = Today().ID_MissionList;
    ASSERT_EQ(drawn.size(), 3u);
    // The first two come from the same grade and could be equal. The third is of another grade, so
    // it cannot repeat them.
    EXPECT_NE(drawn[0], drawn[1]);
    EXPECT_THAT((std::array{Row(drawn[0]).grade, Row(drawn[1]).grade, Row(drawn[2]).grade}),
                testing::ElementsAre(1, 1, 2));
}

TEST_F(Missions, ANewDayKeepsProgressButTakesTheRewardAndSoNoTicket) {
    Profile().freeWatchTicket = 1;
    OpenReward();
    // Counters are stored by position, counted from the first honour's ID.
    Today().values[kRiceMission - kFirstHonourId] = 7;
    const double points = Profile().talentPoint;

    // The new day starts while the reward popup is still open, so the tap below comes too late for
    // it.
    PlayerPrfsTools::SaveRefreshTime();
    Tap("dailyMissionHint/btnTicket");
    // Asking for the award directly must not pay either. The ticket and the points stay as they
    // were, the 7 already counted is kept, and the day is back at its first mission.
    DailyMissionCtrl::instance->GetAward();
    EXPECT_EQ(Profile().freeWatchTicket, 1);
    EXPECT_EQ(Profile().talentPoint, points);
    EXPECT_EQ(State().GetSaveValue(kRiceMission), 7);
    EXPECT_EQ(TextOf("text_Schedule"), "(1/3)");
}

TEST_F(Missions, OnlyWhatIsUnlockedIsDrawn) {
    for (const int ID : {1015, 1026, 1031, 1036, 1043, 1044, 1048})
        EXPECT_FALSE(DailyMissionCtrl::CanMission(ID)) << ID;
    for (const int ID : {1004, 1018, 1020, 1037, 1049}) EXPECT_TRUE(DailyMissionCtrl::CanMission(ID)) << ID;
    // One ship upgrade at level 100 is enough to keep this mission from being drawn, even if the
    // others are low.
    Profile().hookSave.ship_loadLv = 100;
    EXPECT_FALSE(DailyMissionCtrl::CanMission(HonourId::ShipUpgrade));
}

TEST_F(Missions, OnlyTheGoodsAndBusinessesThatUnlockLaterHoldTheirMissionBack) {
    // With all goods and businesses locked, the first list of missions stays possible because it
    // does not depend on these flags. The second list does.
    for (GoodsState& state : Profile().goodsStateList.listGoodsState) state.tag_unlock = false;
    for (IndustryData& row : IndustryDataDBModel::Instance().GetList()) row.tag_show = false;
    for (const int ID : {1020, 1025, 1032, 1035, 1037, 1040}) EXPECT_TRUE(DailyMissionCtrl::CanMission(ID)) << ID;
    for (const int ID : {1026, 1031, 1036, 1041, 1043}) EXPECT_FALSE(DailyMissionCtrl::CanMission(ID)) << ID;
}

TEST_F(Missions, ACandidateThatHasBecomeImpossibleIsPassedOver) {
    // Clearing the grades leaves 1018 and 1037 as the only rows of grade 1, so the outcome of the
    // draw is known.
    for (AchievementData& row : AchievementDataDBModel::Instance().GetList()) row.grade = 0;
    for (const int ID : {1018, 1037}) AchievementDataDBModel::Instance().Get(ID)->grade = 1;
    Today() = {.ID_MissionList = {1004}, .isInitToday = true};
    DailyMissionCtrl::instance->Init();
    // The level is raised only after Init, so that 1018 becomes impossible once it is already a
    // candidate.
    Profile().hookSave.ship_speedLv = 100;
    Fulfil();
    // The forced 0 points at the first candidate. As that is no longer possible, the draw must go
    // on to 1037.
    Random::Force({0});
    DailyMissionCtrl::instance->GetAward();
    EXPECT_EQ(State().GetID(), 1037);

    // With no candidate left there is no mission, and nothing counts as one.
    Fulfil();
    DailyMissionCtrl::instance->GetAward();
    // Running out of candidates is logged as an error and leaves the day without a mission.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("每日任务出错")));
    // Neither a real honour nor the empty ID may make a reward due when no mission is set.
    State().DailyMissionExecute(HonourId::BankBreaks, 99, true);
    State().DailyMissionExecute(HonourId::None);
    EXPECT_FALSE(Today().isEligibleForAward);
}

TEST_F(Missions, AMissionAddsUpOverLivesAndAChallengeWithinOne) {
    const double half = Row(kRiceMission).value / 2;
    StartLife();
    Today() = {.ID_MissionList = {kRiceMission}, .isInitToday = true};
    State().ReportProfitableSale(kRice, half);
    // The good with the next ID is not rice, so its sale leaves the counter at half.
    State().ReportProfitableSale(kRice + 1, 1);
    EXPECT_EQ(State().GetSaveValue(kRiceMission), half);

    // The counters of a life start again here, but the mission keeps its first half. The next half
    // therefore completes the mission, while the challenge has only half of what it needs within
    // one life.
    State().InitValueInGame();
    State().ReportProfitableSale(kRice, half);
    EXPECT_TRUE(Today().isEligibleForAward);
    EXPECT_TRUE(AchievementCtrl::IsReached(kRiceMission));
    Hints().ShowHintText();
    // Completing a mission brings up no popup of its own.
    EXPECT_THAT(DismissPopups(), testing::IsEmpty());

    // The first sale brings this life to the full target, which announces the challenge once. Two
    // more sales announce nothing.
    for (const std::size_t popups : {1u, 0u, 0u}) {
        State().ReportProfitableSale(kRice, half);
        Hints().ShowHintText();
        EXPECT_EQ(DismissPopups().size(), popups);
    }
    // The counter was emptied when the reward fell due, and later sales do not fill it again.
    EXPECT_EQ(State().GetSaveValue(kRiceMission), 0);
}

TEST_F(Missions, AVideoBoxCountsAsItsVideoIsAskedForAndNotPastTheDailyLimit) {
    MainCtrl::instance->heirloomShow->SetActive(true);
    // One below the limit still allows a last box, and at the limit the button is off.
    for (const int opened : {GameDataController::heirloomADBoxLimit - 1, GameDataController::heirloomADBoxLimit}) {
        // The mission is set afresh in each round, so that the first round's success cannot be
        // taken for the second's.
        Today() = {.ID_MissionList = {HonourId::HeirloomDraw}, .isInitToday = true};
        Profile().heirloomADBoxTime = opened;
        // A frame has to pass before the button follows the new count.
        Frames();
        const bool allowed = opened < GameDataController::heirloomADBoxLimit;
        ASSERT_EQ(CanTap("btnAd"), allowed) << opened;
        if (allowed) Tap("btnAd");
        // The test does not wait for the video to end, because the request alone must count.
        EXPECT_EQ(Today().isEligibleForAward, allowed) << opened;
    }
}

TEST_F(Missions, AScenarioMayCountNothing) {
    StartLife();
    Today() = {.ID_MissionList = {HonourId::TalentUpgrade}, .isInitToday = true};
    // The flag must block even a report of the full target, for the mission as well as for the
    // honour.
    Game().dramaCtrl->tag_ignoreDailyMission = true;
    Fulfil();
    EXPECT_FALSE(Today().isEligibleForAward);
    EXPECT_FALSE(AchievementCtrl::IsReached(HonourId::TalentUpgrade));
}

TEST_F(Missions, EachBusinessHasAMissionThatItsTopLevelMeets) {
    for (const IndustryData& industry : IndustryDataDBModel::Instance().GetList()) {
        const AchievementData& mission = Row(DailyMissionState::GetIDOfIndustry(industry.ID));
        // The target has to equal the top level: if it were higher, the mission could not be
        // finished, and if lower, a lesser level would do.
        EXPECT_EQ(mission.value, industry.level_Max);
        EXPECT_EQ(mission.iconPath, industry.iconPath);
    }
}

// Each feature counts its own mission as it is played: the day's mission is that one, and the case's action moves it.
class Counted;

struct Counting {
    // It becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::function<int(Counted&)> play;  // returns the mission that it should have moved
    // The counter expected afterwards, or the mission's whole target if the action completed it.
    double progress;
};

// The cases are lambdas outside the class, so the protected helpers they use are made public here.
class Counted : public Missions, public testing::WithParamInterface<Counting> {
public:
    using Missions::Game;
    using Missions::Life;
    using Missions::Profile;
    using Missions::Reach;
    using Missions::StartLife;
    using Missions::Tap;
    using Missions::Type;
    using Missions::Wait;

    // Replacing the whole record also clears the counters. A case calls this after its
    // preparations, so that they do not count. The ID is handed back for the case to return.
    int Await(int ID) {
        Today() = {.ID_MissionList = {ID}, .isInitToday = true};
        return ID;
    }

    // A claimable reward has emptied the counter, so it stands for the whole target.
    static double Progress(int ID) { return Today().isEligibleForAward ? Row(ID).value : State().GetSaveValue(ID); }
};

TEST_P(Counted, EachFeatureCountsItsMission) {
    // The case decides which mission to watch, because for goods the ID depends on what the market
    // offers.
    const int ID = GetParam().play(*this);
    EXPECT_EQ(Progress(ID), GetParam().progress);
}

INSTANTIATE_TEST_SUITE_P(
    Features, Counted,
    testing::Values(
        Counting{"TalentUpgrade",
                 [](Counted& test) {
                     Counted::Profile().talentPoint = 1e6;
                     const int ID = test.Await(HonourId::TalentUpgrade);
                     test.Tap("main/btnTalent");
                     test.Tap("trees/0/leaves/0/btn");
                     test.Tap("talentUpGradeTab/btnUpGrade");
                     return ID;
                 },
                 1},
        Counting{"HeirloomStar",
                 [](Counted& test) {
                     HeirloomCtrl& owned = HeirloomCtrl::Instance();
                     owned.AddHeirloom(4001);
                     owned.AddHeirloom(1001);
                     owned.AddHeirloom(2001);
                     // The fourth heirloom already has a star when it is added, and Await comes
                     // later, so only the tap on the button can move the mission.
                     owned.AddHeirloom(3001)->saveData.star = 1;
                     MainCtrl::instance->heirloomShow->SetActive(true);
                     const int ID = test.Await(HonourId::HeirloomStar);
                     test.Tap("tabStar");
                     for (const char* pick : {"upStar/items/3/btn", "upStar/items/0/btn", "upStar/items/1/btn"}) {
                         test.Tap(pick);
                     }
                     test.Tap("btnUpStar");
                     test.Wait(2);
                     return ID;
                 },
                 1},
        Counting{"HeirloomDraw",
                 [](Counted& test) {
                     Counted::Profile().diamond = 100'000;
                     MainCtrl::instance->heirloomShow->SetActive(true);
                     const int ID = test.Await(HonourId::HeirloomDraw);
                     test.Reach("btnGoldBox");
                     test.Tap("btnGoldBox");
                     return ID;
                 },
                 1},
        Counting{"ShipUpgrade",
                 [](Counted& test) {
                     Counted::Profile().tag_onHookGuid = true;
                     Counted::Profile().talent_level = 5;
                     // The sum is large enough to pay for all the upgrades below.
                     Counted::Profile().hookSave.hook_money = 1e12;
                     const int ID = test.Await(HonourId::ShipUpgrade);
                     test.Tap("main/btnHook");
                     // Three different upgrades are bought once each, and each adds one to the
                     // same mission, hence 3.
                     for (const char* upgrade : {"count/btnUp", "load/btnUp", "speed/btnUp"}) test.Tap(upgrade);
                     return ID;
                 },
                 3},
        Counting{"ProfitableSale",
                 [](Counted& test) {
                     test.StartLife();
                     test.Life().money = 1'000'000;
                     Counted::Game().ShowPage(TabType_Normal::Martket);
                     // The good is whichever the market lists first, so its mission is looked up
                     // by its ID below.
                     GoodsData& good = *GameDataController::Instance().currentItems.at(0);
                     good.currentPrice = 10;
                     test.Tap("m_ShopItems/0/btn");
                     test.Type("goodsBuy/amount/input_UI", "5");
                     test.Tap("goodsBuy/buy_Btn");
                     // Doubling the price after the purchase makes the sale profitable: bought at
                     // 10, sold at 20.
                     good.currentPrice = 20;
                     // The mission is set between buying and selling, so only the sale can count.
                     // The expected 5 is the number of units sold, not the profit of 5 * (20 - 10)
                     // = 50.
                     const int ID = test.Await(DailyMissionState::GetIDOfGoodsID(good.ID));
                     test.Tap("packItem_list/0/btn");
                     test.Type("m_SealController/amount/input_UI", "5");
                     test.Tap("m_SealController/seal_Btn");
                     return ID;
                 },
                 5}),
    [](const testing::TestParamInfo<Counting>& info) { return std::string(info.param.name); });

}  // namespace
