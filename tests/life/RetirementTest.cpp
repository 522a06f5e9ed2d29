/*
 * Plays lives up to the retirement age and checks how they go on: a gift, diamonds or a ticket
 * each add five years. A jump of the age to the current limit stands in for the years between.
 * Where no offer comes, the confirmation ensureGameOver takes its place.
 */
#include "life/retirement/BeforeGameOver.h"
#include "seasons/DramaCtrl.h"
#include "support/LifeTest.h"

namespace {

class RetirementTest : public LifeTest {
protected:
    // The limit is read afresh at each call: after one extension the next call goes to 65, not 60.
    void ReachRetirementAge() {
        DismissPopups();
        GameDataController::year = Life().year_Max;
        Tap("btnNextYear");
    }
};

TEST_F(RetirementTest, TheFirstLifeIsExtendedOnceAsAGift) {
    Profile().allRound = 0;
    StartLife();
    ReachRetirementAge();
    Tap("beforeGameOver/btnClose");
    Tap("btnNextYear");
    EXPECT_EQ(GameDataController::year, 60);
    EXPECT_FALSE(CanTap("ad_btn") || CanTap("beforeGameOver/btnFreeTicket"));

    Tap("fere_btn");
    EXPECT_EQ(GameDataController::year, 61);
    ReachRetirementAge();
    Tap("ensureGameOver/btnOK");
    EXPECT_EQ(GameDataController::year, 65);
    EXPECT_TRUE(IsVisible("gameOver"));
}

TEST_F(RetirementTest, DiamondsExtendAsOftenAsTheyLastAndATicketOnlyOnce) {
    Profile().diamond = 2 * BeforeGameOver::costDiamond;
    Profile().freeWatchTicket = 2;
    StartLife();
    for (int extension = 0; extension < 2; ++extension) {
        ReachRetirementAge();
        EXPECT_FALSE(CanTap("fere_btn"));
        Tap("beforeGameOver/btnDiamond");
    }
    // The diamonds paid for 60 to 65 and 65 to 70. This third try brings a hint, and the offer
    // stays open for the ticket.
    ReachRetirementAge();
    Tap("beforeGameOver/btnDiamond");
    Tap("hint_UI/btnClose");
    EXPECT_EQ(Life().year_Max, 70);
    EXPECT_EQ(Profile().diamond, 0);

    Tap("beforeGameOver/btnFreeTicket");
    ReachRetirementAge();
    EXPECT_EQ(Life().year_Max, 75);
    EXPECT_EQ(Profile().freeWatchTicket, 1);
    EXPECT_TRUE(IsVisible("ensureGameOver"));
}

TEST_F(RetirementTest, AScenarioCanSkipTheOffer) {
    StartLife();
    Game().dramaCtrl->tag_s1_gameoverDirectly = true;
    // Closing the confirmation does not end the life, so the second pass meets it again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ReachRetirementAge();
        Tap("ensureGameOver/btnClose");
    }
}

}  // namespace
