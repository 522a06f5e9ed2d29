/*
 * Checks the pastimes of the entertainment page: what drinking, talking and betting do to cash and
 * mood, and in which order their results, meetings and sounds appear. The fixture opens the page
 * with fixed cash, and Indulge and Bet each play one round to its end and return the change of the
 * cash. Prices and stakes carry over from one round to the next within a life, so the expected
 * amounts depend on the rounds before.
 */
#include "engine/Random.h"
#include "family/FamilyTest.h"
#include "family/entertainment/EntertainCtrl.h"
#include "seasons/DramaCtrl.h"

namespace {

// A spouse who, when a pastime asks whether it appears, notes what the player has seen and heard by then.
class Listener : public FerePerson<Listener> {
public:
    explicit Listener(std::function<void()> note) : note_(std::move(note)) {}
    void CheckAppearCondition() override { note_(); }

private:
    std::function<void()> note_;
};

class EntertainmentTest : public FamilyTest {
protected:
    EntertainmentTest() {
        StartLife();
        Life().money = 100'000;
        Tap("tabEntertain");
        // The greeting of the first visit has to be closed before the page can be used.
        Tap("entertainmentHint_FirstIn/btnClose");
    }

    // Each returns the change of the cash.
    double Indulge(const std::string& door, int mood) {
        const double before = Life().money;
        Random::Force({static_cast<double>(mood)});
        Tap(door);
        Tap("btnCost");
        Tap("m_tip/btnClose");
        DismissPopups();
        return Life().money - before;
    }

    // The draw is queued only once the betting dialog is open, right before the payment that
    // consumes it. Both the result and the dialog are closed, so another bet can follow.
    double Bet(double draw) {
        const double before = Life().money;
        Tap("btnBet");
        Random::Force({draw});
        Tap("btnCost");
        Tap("hint_UI/btnClose");
        Tap("m_BetCtrl/btnClose");
        return Life().money - before;
    }
};

// Each pastime starts at 1000 and rises by a quarter on its own: drink costs 1000, then 1250, then
// 1562.5. That is why 1562 is refused, with cash and mood untouched.
TEST_F(EntertainmentTest, DrinkAndTalkMoveTheMoodAtPricesThatGrowApart) {
    EXPECT_EQ(Indulge("btnDrink", 10), -1000);
    EXPECT_EQ(Indulge("btnDrink", 12), -1250);
    EXPECT_EQ(Life().mood, 72);
    EXPECT_EQ(Indulge("btnTalk", -30), -1000);
    EXPECT_EQ(Life().mood, 42);
    EXPECT_EQ(Life().entertainCount, 3);

    Life().money = 1562;
    Tap("btnDrink");
    Tap("btnCost");
    EXPECT_TRUE(IsVisible("hint_UI"));
    EXPECT_EQ(Life().money, 1562);
    EXPECT_EQ(Life().mood, 42);
}

TEST_F(EntertainmentTest, ASpouseMetAtATalkIsAnnouncedAfterItsResult) {
    Dating().ferePs_2003 = Candidate(2003);
    Tap("btnTalk");
    Random::Force({0});
    Tap("btnCost");
    EXPECT_FALSE(IsVisible("fereEncounter"));
    Tap("m_tip/btnClose");
    EXPECT_TRUE(IsVisible("fereEncounter"));
}

// The talk tells its result, then lets the Taoist hear of it, and only then burns its incense.
TEST_F(EntertainmentTest, ATalkShowsItsResultBeforeTheTaoistHearsAndBurnsIncenseAfter) {
    // Both start at the opposite of what is expected, so the test also fails if the note is never
    // taken.
    bool tipShown = false;
    bool incenseBurnt = true;
    Dating().ferePs_2003 = std::make_shared<Listener>([&] {
        tipShown = IsVisible("m_tip");
        incenseBurnt = std::ranges::count(audio.played, "Sound/BurnedIncense") > 0;
    });
    Tap("btnTalk");
    Tap("btnCost");
    EXPECT_TRUE(tipShown);
    EXPECT_FALSE(incenseBurnt);
    EXPECT_THAT(audio.played, testing::Contains("Sound/BurnedIncense"));
}

// The odds are 40, so 39 wins and 40 loses. The stake grows by half each time: 2000, 3000, 4500.
// With 10 added to the odds 49 wins too. The records leave out the loss: 2000 + 4500 = 6500 won,
// and twice that, 13,000, with the stakes.
TEST_F(EntertainmentTest, ABetIsWonUpToTheOddsAndOnlyWinsAreRecorded) {
    EXPECT_EQ(Bet(39), 2000);
    EXPECT_EQ(Bet(40), -3000);
    EXPECT_EQ(Life().mood, 50 + 20 - 5);
    Life().adjFere_2005 = 10;
    EXPECT_EQ(Bet(49), 4500);
    EXPECT_EQ(Life().betMoney, 6500);
    EXPECT_EQ(Game().entertainCtrl->m_SpendCtrl.m_BetCtrl.allWinValue, 13'000);
}

// A draw of 99 loses, but the fixed fight wins it, and the free stake turns the gain of 2000 into
// 4000. The next bet pays its 3000 and loses as usual.
TEST_F(EntertainmentTest, AFreeBetAndAFixedFightServeOnce) {
    Life().isFinishedBanquetSkill_2002 = Life().isFinishedBanquetSkill_5003 = true;
    EXPECT_EQ(Bet(99), 4000);
    EXPECT_EQ(Bet(99), -3000);
}

TEST_F(EntertainmentTest, TheGreetingComesOnceAndAScenarioCanCloseTheCockpit) {
    // Leaves the page and comes back. A second greeting would cover the button that is tapped
    // next.
    Tap("tabMarket");
    Tap("tabEntertain");
    Game().dramaCtrl->tag_s1_banBet = true;
    Tap("btnBet");
    EXPECT_FALSE(IsVisible("m_BetCtrl"));
    EXPECT_TRUE(IsVisible("hint_UI"));
}

}  // namespace
