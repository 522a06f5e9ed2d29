/*
 * Plays ranked lives to their end and checks what the race list, the settlement pages, the level
 * display and the ten-win duel show and save. A RankedLife test starts with StartRace, which fixes
 * the points before the life begins, and mostly ends with FinishWith, which closes one page after
 * another until the level display has finished. CountFrom replays only that last display, from any
 * former standing to the present one. The tests act on shared singletons and the live profile, so
 * the order of setting points, starting and ending matters.
 */
#include "RankedTest.h"
#include "foundation/player/GameDataController.h"
#include "heirlooms/collection/HeirloomCtrl.h"
#include "ranked/duel/ChallengeData.h"
#include "ranked/grade/LevelTables.h"
#include "ranked/settlement/QualifyingSettlement.h"
#include "ranked/settlement/QualifyingSettlementLevelMsg.h"
#include "ranked/settlement/SettlementTables.h"

namespace {

class RankedLife : public RankedTest {
protected:
    // Ends the life at its retirement age and counts the level.
    void FinishWith(double cash) {
        // The year moves to the life's last one before GameOver. Ended sooner, the life counts as
        // left early and ranks after the last place, whatever its cash.
        Life().money = cash;
        GameDataController::year = Life().year_Max;
        Game().GameOver();
        Reach("settlement/objBtnNormalShare");
        // A box is not offered after every race, for instance not after a newcomer's defeat. Where
        // there is one, the settlement's own OK button stays hidden until the box has been dealt
        // with.
        if (IsVisible("settlement/btnReward")) {
            EXPECT_FALSE(IsVisible("settlement/btnOK")) << "the box is opened first";
            Tap("settlement/btnReward");
            Tap("box/btnOpen");
            WaitUntil([&] { return CanTap("box/btnOK"); });
            Tap("box/btnOK");
        }
        Tap("settlement/btnOK");
        // The OK button of the level display appears only when its bar has stopped, so the texts
        // read after this call are final.
        WaitUntil([&] { return IsVisible("levelChange/btnOK"); });
    }

    // Counts the level display from a former standing to the present one, and returns where its bar started, turned
    // or jumped, and ended.
    std::vector<int> CountFrom(int formerLevel, int formerPoints) {
        // Only the former level and points are given here. The bar's goal is the present standing,
        // so SetPoints has to run before this method.
        const RaceResult result(*QualifyingSmallLevelDBModel::Instance().Get(formerLevel), formerPoints, 1, 0, 0);
        Game().qualifyingSettlementLevelMsg->SetMsg(result, false);
        std::vector<int> shown;
        for (bool over = false; !over; Frames()) {
            // The end is noted before the value is read, so the frame on which the button appears
            // still adds its value.
            over = IsVisible("levelChange/btnOK");
            const int value = std::stoi(TextOf("levelChange/txValue"));
            // Repeated values are dropped. Neighbours then always differ, and the comparison of
            // directions below has no flat stretches to deal with.
            if (shown.empty() || shown.back() != value) shown.push_back(value);
        }
        std::vector<int> turns;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const bool ends = i == 0 || i + 1 == shown.size();
            // A value is kept where the direction changes. In 30..40, 0..10 the bar rises to 40
            // and then falls, and falls to 0 and then rises, so both stay. The check of ends comes
            // first and keeps the indices within the list.
            if (ends || (shown[i] > shown[i - 1]) != (shown[i + 1] > shown[i])) turns.push_back(shown[i]);
        }
        return turns;
    }
};

using Duel = RankedTest;

}  // namespace

TEST_F(RankedLife, TheLastPlaceIsChargedInAdvanceAndTheSettlementCountsOnce) {
    StartRace(kGold + 30);
    EXPECT_EQ(Life().money, 140'000);
    EXPECT_EQ(Profile().m_CurQualifyingMsg.curIntegral, kGold + 10);
    FinishWith(1e9);
    // A second settlement must add nothing. The start had already taken 20 of the 30 points above
    // gold; first place gives those back and adds 35, so 65 remain however often this runs.
    Game().qualifyingSettlement->SetMsg();
    EXPECT_EQ(Profile().m_CurQualifyingMsg.curIntegral, kGold + 65);
    EXPECT_EQ(TextOf("levelChange/txValue"), "15/50");
}

TEST_F(RankedLife, TheBarRunsToTheOldLevelsEdgeOnlyForAStepOfOne) {
    // The turns are points within a level, not totals. Levels 1001, 1002 and 1003 begin at 0, 40
    // and 80, so a total of 45 shows as 5 and one of 90 as 10.
    const struct {
        int formerLevel, formerPoints, points;
        std::vector<int> turns;
    } changes[] = {
        {1001, 30, 50, {30, 40, 0, 10}},  // one up: fills, then counts from nothing
        {1002, 45, 25, {5, 0, 40, 25}},   // one down: drains, then counts down from the top
        {1001, 10, 90, {10, 0, 10}},      // more than one, either way: empties, then counts from nothing
        {1003, 90, 10, {10, 0, 10}},
    };
    StartRace(0);
    for (const auto& change : changes) {
        SetPoints(change.points);
        EXPECT_EQ(CountFrom(change.formerLevel, change.formerPoints), change.turns) << change.formerPoints;
    }
}

TEST_F(RankedLife, ALifeEndedEarlyRanksAfterTheLastAndLeavesItsRowAsItStood) {
    StartRace(0);
    Race().Open();
    // The rows must be on screen before their texts are read.
    WaitUntil([] { return Race().GetMsgPersons().back()->IsVisible(); });
    const auto shown = [this](int row) {
        const std::string path = "race/listPerson/" + std::to_string(row);
        return TextOf(path + "/txRank") + " " + TextOf(path + "/txAsset");
    };
    const std::vector<QualifyPerson*> runners = Race().GetMsgPersons();
    // The player's row is found and copied before the life ends, because the ending moves it to
    // the bottom.
    const std::string before = shown(std::ranges::find(runners, &Race().GetPlayerPerson()) - runners.begin());
    const std::string tip = TextOf("race/txTip");
    // This cash would win any race by assets, so the rank of 9 can only come from leaving early.
    Life().money = 1e12;
    Game().GameOver();
    EXPECT_EQ(Race().GetPlayerPerson().rankNum, 9);
    EXPECT_EQ(TextOf("race/listPerson/6/txRank"), "7");
    // Row 7, the last, now holds the player with the very rank and asset text he had before.
    EXPECT_EQ(shown(7), before);
    EXPECT_EQ(TextOf("race/txTip"), tip);
}

TEST_F(RankedLife, AnHeirloomIsOwnedBeforeItsBoxIsOpened) {
    // With a single entry in each box, every roll gives the same SR reward, whichever box the race
    // earns.
    for (QualifyingSettlementReward& box : QualifyingSettlementRewardDBModel::Instance().GetList())
        box.list = {{QualifyingSettlementRewardType::SR, 1, 0}};
    StartRace(0);
    FinishWith(1e9);
    EXPECT_EQ(HeirloomCtrl::Instance().GetCurHeirloomList(HeirloomQuality::SR).size(), 1U);
}

TEST_F(RankedLife, ANewcomersDefeatChangesNothingAndCanBeLeft) {
    StartRace(0);
    FinishWith(0);
    // At 0 points there is nothing to take, so the loss is written as -0.
    EXPECT_THAT(TextOf("levelChange/txWord"), testing::HasSubstr("-0（段位"));
    EXPECT_FALSE(IsVisible("settlement/btnReward"));
}

TEST_F(RankedLife, ReachingTheTopIsAnHonour) {
    StartRace(kKing - 1);
    FinishWith(1e9);
    // One point below the top plus 35 for the win makes 34 points above it.
    EXPECT_EQ(TextOf("levelChange/txTopPoints"), "王者 34");
    EXPECT_TRUE(Profile().isCompleteAchievement_1014);
    EXPECT_FALSE(Profile().isShowAchievement_1014);
}

TEST_F(RankedLife, AKingHasNoFloorAndMayEarnTheHonourAgain) {
    Profile().isShowAchievement_1014 = false;
    StartRace(kKing + 5);
    FinishWith(0);
    // The loss of 20 takes 5 points above the top to 15 below it. The level beneath is 80 wide,
    // which leaves 65.
    EXPECT_EQ(TextOf("levelChange/txValue"), "65/80");
    EXPECT_TRUE(Profile().isShowAchievement_1014);
}

TEST_F(RankedLife, RivalsStandStillInAKeptYearAndWorkOnAfterThePlayer) {
    StartRace(0);
    const QualifyPerson& rival = *Race().GetMsgPersons().at(0);
    // The asset is copied while rival stays a reference to the live runner, so later comparisons
    // see its growth.
    const double asset = rival.asset;
    Game().SetKeepAge(true);
    NextYear();
    EXPECT_EQ(rival.asset, asset);
    // The kept year lasts for one call only; in this one the rivals earn again.
    NextYear();
    EXPECT_NE(rival.asset, asset);

    DismissPopups();
    while (!Race().CheckAllRetireAge()) EXPECT_FALSE(IsVisible("race/finish"));
    EXPECT_TRUE(CanTap("finish/btnOK"));
}

TEST_F(Duel, ItIsOfferedToTheRichOnceAndTenWinsAreAnHonour) {
    StartLife();
    // With the starting cash the hint leads to the ensureGameOver dialog, not to a duel.
    Game().TryShwoChallengeHint();
    Tap("ensureGameOver/btnClose");

    for (ChallengeData& opponent : ChallengeDataDBModel::Instance().GetList()) opponent.unit = 0;
    Life().money = 1e10;
    Game().TryShwoChallengeHint();
    Tap("duelOffer/btnOK");
    for (int wins = 1; wins <= 10; ++wins) {
        Tap("Click_Begin");
        Wait(2.2);
        // The count of wins is first shown in the second round.
        EXPECT_EQ(IsVisible("my_SuccessCount"), wins > 1);
    }
    // After ten wins a further tap starts no new round but leads to the result.
    Tap("Click_Begin");
    EXPECT_EQ(TextOf("process_Text"), "10/10");
    Tap("duelResult/btnOK");
    EXPECT_TRUE(Profile().isCompleteChallenge);

    DismissPopups();
    // The hint is allowed again first, so the offer stays away because the challenge is complete
    // and not because the hint was used up.
    Game().SetCanShowChallengeHint();
    Game().TryShwoChallengeHint();
    EXPECT_FALSE(IsVisible("duelOffer"));
}
