#include "RankedTest.h"
#include "foundation/player/GameDataController.h"
#include "heirlooms/collection/HeirloomCtrl.h"
#include "ranked/duel/ChallengeData.h"
#include "ranked/settlement/QualifyingSettlement.h"
#include "ranked/settlement/SettlementTables.h"

namespace {

class RankedLife : public RankedTest {
protected:
    // Ends the life at its retirement age and counts the level.
    void FinishWith(double cash) {
        Life().money = cash;
        GameDataController::year = Life().year_Max;
        Game().GameOver();
        Reach("settlement/btnOK");
        Tap("settlement/btnOK");
        WaitUntil([&] { return IsVisible("levelChange/btnOK"); });
    }
};

using Duel = RankedTest;

}  // namespace

TEST_F(RankedLife, TheLastPlaceIsChargedInAdvanceAndTheSettlementCountsOnce) {
    StartRace(kGold + 30);
    EXPECT_EQ(Life().money, 140'000);
    EXPECT_EQ(Profile().m_CurQualifyingMsg.curIntegral, kGold + 10);
    FinishWith(1e9);
    Game().qualifyingSettlement->SetMsg();
    EXPECT_EQ(Profile().m_CurQualifyingMsg.curIntegral, kGold + 65);
    EXPECT_EQ(TextOf("levelChange/txValue"), "15/50");
}

TEST_F(RankedLife, AnHeirloomIsOwnedBeforeItsBoxIsOpened) {
    for (QualifyingSettlementReward& box : QualifyingSettlementRewardDBModel::Instance().GetList())
        box.list = {{QualifyingSettlementRewardType::SR, 1, 0}};
    StartRace(0);
    FinishWith(1e9);
    EXPECT_EQ(HeirloomCtrl::Instance().GetCurHeirloomList(HeirloomQuality::SR).size(), 1U);
}

TEST_F(RankedLife, ANewcomersDefeatChangesNothingAndCanBeLeft) {
    StartRace(0);
    FinishWith(0);
    EXPECT_THAT(TextOf("levelChange/txWord"), testing::HasSubstr("-0（段位"));
    EXPECT_FALSE(IsVisible("settlement/btnReward"));
}

TEST_F(RankedLife, ReachingTheTopIsAnHonour) {
    StartRace(kKing - 1);
    FinishWith(1e9);
    EXPECT_EQ(TextOf("levelChange/txTopPoints"), "王者 34");
    EXPECT_TRUE(Profile().isCompleteAchievement_1014);
    EXPECT_FALSE(Profile().isShowAchievement_1014);
}

TEST_F(RankedLife, AKingHasNoFloorAndMayEarnTheHonourAgain) {
    Profile().isShowAchievement_1014 = false;
    StartRace(kKing + 5);
    FinishWith(0);
    EXPECT_EQ(TextOf("levelChange/txValue"), "65/80");
    EXPECT_TRUE(Profile().isShowAchievement_1014);
}

TEST_F(RankedLife, RivalsStandStillInAKeptYearAndWorkOnAfterThePlayer) {
    StartRace(0);
    const QualifyPerson& rival = *Race().GetMsgPersons().at(0);
    const double asset = rival.asset;
    Game().SetKeepAge(true);
    NextYear();
    EXPECT_EQ(rival.asset, asset);
    NextYear();
    EXPECT_NE(rival.asset, asset);

    DismissPopups();
    while (!Race().CheckAllRetireAge()) EXPECT_FALSE(IsVisible("race/finish"));
    EXPECT_TRUE(CanTap("finish/btnOK"));
}

TEST_F(Duel, ItIsOfferedToTheRichOnceAndTenWinsAreAnHonour) {
    StartLife();
    Game().TryShwoChallengeHint();
    Tap("ensureGameOver/btnClose");

    for (ChallengeData& opponent : ChallengeDataDBModel::Instance().GetList()) opponent.unit = 0;
    Life().money = 1e10;
    Game().TryShwoChallengeHint();
    Tap("duelOffer/btnOK");
    for (int wins = 1; wins <= 10; ++wins) {
        Tap("Click_Begin");
        Wait(2.2);
        EXPECT_EQ(IsVisible("my_SuccessCount"), wins > 1);
    }
    Tap("Click_Begin");
    EXPECT_EQ(TextOf("process_Text"), "10/10");
    Tap("duelResult/btnOK");
    EXPECT_TRUE(Profile().isCompleteChallenge);

    DismissPopups();
    Game().SetCanShowChallengeHint();
    Game().TryShwoChallengeHint();
    EXPECT_FALSE(IsVisible("duelOffer"));
}
