/*
 * Checks the player's own state over a life: total wealth and its milestones, reputation, mood,
 * and the counts of marriages. Each test starts from a fresh life, sets fields directly and calls
 * the one method that should bring them into range, record them or reset them.
 */
#include "foundation/util/Util.h"
#include "support/LifeTest.h"

namespace {
class PlayerState : public LifeTest {
protected:
    PlayerState() { StartLife(); }

    // The total also counts what is not cash, so money is moved by the difference instead of being
    // set.
    static void SetTotal(double total) { Life().money += total - Life().GetTotalMoney(); }
};

TEST_F(PlayerState, EachMilestoneIsWrittenOnce) {
    const auto line = [](const char* key) { return "15" + Util::ToLanguageText(key); };
    // The total reaches 1e6 twice with a fall between, then leaps to 6e9; still no milestone may
    // be written twice or out of order.
    for (const double total : {999'999.0, 1e6, 5.0, 1e6, 6e9, 7.0}) {
        SetTotal(total);
        Life().RecordByTotalMoney();
    }
    EXPECT_THAT(Life().GetPlayerRecord(),
                testing::ElementsAre(testing::HasSubstr(Profile().name), line("tx_code_arriveBRecord"),
                                     line("tx_code_arriveTop2Record"), line("tx_code_arriveTop3Record"),
                                     line("tx_code_arriveTRecord"), line("tx_code_arriveERecord")));
    EXPECT_EQ(Life().GetTotalMoneyMax(), 6e9);
}

TEST_F(PlayerState, ReputationAndMoodStayInRange) {
    // Adding this to a reputation above zero would overflow an int if the sum were taken before
    // limiting it.
    Life().ChangeReputation(INT_MAX);
    EXPECT_EQ(Life().reputation, 9999);
    Life().ChangeReputation(-20'000);
    EXPECT_EQ(Life().reputation, -9999);

    const struct {
        int change;
        double heirloom;
        // Half of 7 is 3.5 and adds 4, while half of 5 is 2.5 and adds 2: halves go to the even
        // number. A modifier of -2 stops the change instead of turning it round.
        int mood;
    } cases[] = {{7, -0.5, 54}, {5, -0.5, 52}, {7, -2, 50}, {80, 0, 100}, {-80, 0, 0}};
    for (const auto& [change, heirloom, mood] : cases) {
        Life().SetMoodToTarget(50);
        Life().adjHeirloom_1002 = heirloom;
        Life().ChangeMood(change);
        EXPECT_EQ(Life().mood, mood) << change << " with " << heirloom;
    }
    Life().tag_keepMood50 = true;
    Life().ChangeMood(-1);
    // The last case left the mood at 0, so the flag must bring it to 50, not merely block the
    // change.
    EXPECT_EQ(Life().mood, 50);
}

TEST_F(PlayerState, ABreakdownEndsAfterItsTurns) {
    Life().SetMoodToTarget(3);
    Life().moodState = MoodState::Boom;
    Life().moodRecoverTime = 2;
    Life().UpdateMoodBoomStateTime();
    EXPECT_EQ(Life().moodState, MoodState::Boom);
    Life().UpdateMoodBoomStateTime();
    EXPECT_EQ(Life().moodState, MoodState::Normal);
    EXPECT_EQ(Life().mood, 50);
}

TEST_F(PlayerState, TheYearsMoodIsAppliedOnce) {
    // Were the sum not cleared after use, the second year would subtract 18 and end at 23.
    for (const int expected : {41, 32}) {
        GameDataController::nextYearMoodSum -= 9;
        Life().GetLastMoodOnNextYear();
        EXPECT_EQ(Life().mood, expected);
    }
}

TEST_F(PlayerState, NoSpousesSkillReachesTheNextLife) {
    Life().adjSalinaRiskRate_fere3009 = Life().adjDailyTriggerRate_fere2003 = Life().adjGoodMulPrice_1001 = 3;
    Life().ResetData();
    EXPECT_EQ(Life().adjSalinaRiskRate_fere3009, 0);
    EXPECT_EQ(Life().adjDailyTriggerRate_fere2003, 0);
    // This one is a factor, so its neutral value is 1, not 0.
    EXPECT_EQ(Life().adjGoodMulPrice_1001, 1);
}

TEST_F(PlayerState, MarriagesAreCountedPerSpouseAndSex) {
    Profile().fereMarriedList = {};
    GameDataController::RecordFere(1001);
    GameDataController::RecordFere(1001);
    Profile().fereSex = Sex::Male;
    GameDataController::RecordFere(1001);
    EXPECT_THAT(Profile().fereMarriedList.FemaleFereMarriedList, testing::ElementsAre(testing::FieldsAre(1001, 2)));
    EXPECT_THAT(Profile().fereMarriedList.MaleFereMarriedList, testing::ElementsAre(testing::FieldsAre(1001, 1)));
}
}  // namespace
