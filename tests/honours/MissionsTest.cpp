#include "economy/industry/IndustryData.h"
#include "engine/Random.h"
#include "foundation/menu/MainCtrl.h"
#include "heirlooms/collection/HeirloomShow.h"
#include "honours/achievements/AchievementCtrl.h"
#include "honours/achievements/AchievementData.h"
#include "honours/missions/DailyMissionCtrl.h"
#include "honours/missions/DailyMissionState.h"
#include "seasons/DramaCtrl.h"
#include "support/LifeTest.h"

namespace {

constexpr int kRice = 1006;
constexpr int kRiceMission = 1037;

class Missions : public LifeTest {
protected:
    static DailyMissionData& Today() { return Profile().dailyMissionData; }
    static DailyMissionState& State() { return DailyMissionState::Instance(); }
    static const AchievementData& Row(int ID) { return AchievementDataDBModel::Require(ID); }

    static void Fulfil() { State().DailyMissionExecute(State().GetID(), Row(State().GetID()).value, true); }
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
    EXPECT_EQ(Profile().talentPoint, 100);
    EXPECT_EQ(TextOf("text_Schedule"), "(2/3)");

    Wait(1);
    OpenReward();
    Tap("dailyMissionHint/btnAD");
    WaitUntil([&] { return CanTap("dailyMissionAwardHint/btnOK"); });
    Tap("dailyMissionAwardHint/btnOK");
    EXPECT_EQ(Profile().talentPoint, 400);

    OpenReward();
    Tap("dailyMissionHint/btnTicket");
    Tap("dailyMissionAwardHint/btnOK");
    EXPECT_EQ(Profile().diamond, 60);
    EXPECT_EQ(Profile().freeWatchTicket, 0);
    EXPECT_FALSE(CanTap("btnSelect"));

    const std::vector<int>& drawn = Today().ID_MissionList;
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_NE(drawn[0], drawn[1]);
    EXPECT_THAT((std::array{Row(drawn[0]).grade, Row(drawn[1]).grade, Row(drawn[2]).grade}),
                testing::ElementsAre(1, 1, 2));
}

TEST_F(Missions, ANewDayKeepsProgressButTakesTheRewardAndSoNoTicket) {
    Profile().freeWatchTicket = 1;
    OpenReward();
    Today().values[kRiceMission - kFirstHonourId] = 7;
    const double points = Profile().talentPoint;

    PlayerPrfsTools::SaveRefreshTime();
    Tap("dailyMissionHint/btnTicket");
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
    Profile().hookSave.ship_loadLv = 100;
    EXPECT_FALSE(DailyMissionCtrl::CanMission(HonourId::ShipUpgrade));
}

TEST_F(Missions, ACandidateThatHasBecomeImpossibleIsPassedOver) {
    for (AchievementData& row : AchievementDataDBModel::Instance().GetList()) row.grade = 0;
    for (const int ID : {1018, 1037}) AchievementDataDBModel::Instance().Get(ID)->grade = 1;
    Today() = {.ID_MissionList = {1004}, .isInitToday = true};
    DailyMissionCtrl::instance->Init();
    Profile().hookSave.ship_speedLv = 100;
    Fulfil();
    Random::Force({0});
    DailyMissionCtrl::instance->GetAward();
    EXPECT_EQ(State().GetID(), 1037);

    // With no candidate left there is no mission, and nothing counts as one.
    Fulfil();
    DailyMissionCtrl::instance->GetAward();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("每日任务出错")));
    State().DailyMissionExecute(HonourId::BankBreaks, 99, true);
    State().DailyMissionExecute(HonourId::None);
    EXPECT_FALSE(Today().isEligibleForAward);
}

TEST_F(Missions, AMissionAddsUpOverLivesAndAChallengeWithinOne) {
    const double half = Row(kRiceMission).value / 2;
    StartLife();
    Today() = {.ID_MissionList = {kRiceMission}, .isInitToday = true};
    State().ReportProfitableSale(kRice, half);
    State().ReportProfitableSale(kRice + 1, 1);
    EXPECT_EQ(State().GetSaveValue(kRiceMission), half);

    State().InitValueInGame();
    State().ReportProfitableSale(kRice, half);
    EXPECT_TRUE(Today().isEligibleForAward);
    EXPECT_TRUE(AchievementCtrl::IsReached(kRiceMission));
    Hints().ShowHintText();
    EXPECT_THAT(DismissPopups(), testing::IsEmpty());

    for (const std::size_t popups : {1u, 0u, 0u}) {
        State().ReportProfitableSale(kRice, half);
        Hints().ShowHintText();
        EXPECT_EQ(DismissPopups().size(), popups);
    }
    EXPECT_EQ(State().GetSaveValue(kRiceMission), 0);
}

TEST_F(Missions, AVideoBoxCountsAsItsVideoIsAskedForAndNotPastTheDailyLimit) {
    MainCtrl::instance->heirloomShow->SetActive(true);
    for (const int opened : {GameDataController::heirloomADBoxLimit - 1, GameDataController::heirloomADBoxLimit}) {
        Today() = {.ID_MissionList = {HonourId::HeirloomDraw}, .isInitToday = true};
        Profile().heirloomADBoxTime = opened;
        Frames();
        const bool allowed = opened < GameDataController::heirloomADBoxLimit;
        ASSERT_EQ(CanTap("btnAd"), allowed) << opened;
        if (allowed) Tap("btnAd");
        EXPECT_EQ(Today().isEligibleForAward, allowed) << opened;
    }
}

TEST_F(Missions, AScenarioMayCountNothing) {
    StartLife();
    Today() = {.ID_MissionList = {HonourId::TalentUpgrade}, .isInitToday = true};
    Game().dramaCtrl->tag_ignoreDailyMission = true;
    Fulfil();
    EXPECT_FALSE(Today().isEligibleForAward);
    EXPECT_FALSE(AchievementCtrl::IsReached(HonourId::TalentUpgrade));
}

TEST_F(Missions, EachBusinessHasAMissionThatItsTopLevelMeets) {
    for (const IndustryData& industry : IndustryDataDBModel::Instance().GetList()) {
        const AchievementData& mission = Row(DailyMissionState::GetIDOfIndustry(industry.ID));
        EXPECT_EQ(mission.value, industry.level_Max);
        EXPECT_EQ(mission.iconPath, industry.iconPath);
    }
}

}  // namespace
