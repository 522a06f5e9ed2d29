/*
 * Checks the home page of a family with four spouses: their order and sets, divorce, tries for a
 * child, the words of a visit, and the yearly quarrels. The fixture needs the mansion before the
 * weddings, because the first house has no room for so many. Quarrel then runs only the quarrel
 * step of a year and shows its dialog, with one forced draw for each spouse in the order of
 * marriage.
 */
#include "FamilyTest.h"
#include "engine/Random.h"
#include "family/home/FamilyCtrl.h"
#include "family/home/FereIncident.h"

using testing::HasSubstr;
using testing::Not;

namespace {

class Home : public FamilyTest {
protected:
    // Four spouses, of whom all but the third make a set.
    Home() {
        StartLife();
        MoveIntoMansion();
        Wed(1001, PropertyType::Man);
        Wed(1002, PropertyType::Earth);
        Wed(1004, PropertyType::Earth);
        Wed(3002, PropertyType::Heaven);
        Game().familyCtrl->ShowFamily();
        Tap("tabSpouses");
    }

    void Quarrel(std::initializer_list<double> draws) {
        // Zeroed so that the sum afterwards holds this round's mood alone.
        GameDataController::nextYearMoodSum = 0;
        Random::Force(draws);
        Game().fereIncident->CheckFereIncident();
        Hints().ShowHintText();
    }
};

// The complete set is listed first as Heaven, Earth, Man, and the spare Earth comes last, whatever
// the order of marriage. While the parting plays, its buttons are shut, so a second press cannot
// divorce another spouse. The broken set takes 1001 back to skill level 1.
TEST_F(Home, SetsComeFirstAndADivorceBreaksThemOnce) {
    int slot = 0;
    for (const int id : {3002, 1002, 1001, 1004}) {
        EXPECT_THAT(TextOf("listFereItem/" + std::to_string(slot++) + "/txName"), HasSubstr(Candidate(id)->GetName()));
    }
    Tap("listFereItem/0/btn");
    Tap("btnBreakUp");
    Tap("btnBreakUpPress");
    EXPECT_FALSE(CanTap("btnBreakUpPress"));
    EXPECT_FALSE(CanTap("fereBreakUp/btnClose"));
    Wait(1.1);
    EXPECT_TRUE(CanTap("listFereItem/0/btn"));
    EXPECT_EQ(Life().listFere.size(), 3u);
    EXPECT_EQ(Candidate(1001)->curSkillLevel, 1);
}

// A draw of 0.99 fails a try. Three such answers are alike whichever spouse is asked, and the
// fourth differs because the shared tries are spent.
TEST_F(Home, TriesForAChildAreSharedAndComeBackYearly) {
    const auto tryWith = [this](const std::string& slot) {
        Tap("listFereItem/" + slot + "/btn");
        Random::Force({0.99});
        Tap("btnLove");
        const std::string answer = TextOf("hint_UI");
        DismissPopups();
        Tap("fereMsg/btnBack");
        return answer;
    };
    const std::string nothing = tryWith("0");
    EXPECT_EQ(tryWith("1"), nothing);
    EXPECT_EQ(tryWith("2"), nothing);
    EXPECT_NE(tryWith("3"), nothing);
    Life().ClearFereLoveTime();

    // Brings the limit of children to zero. The refusal comes before a try is used, so the count
    // stays at (3/3).
    Life().adjChildLimit = -Game().houseCtrl->curHouse->childLimit;
    EXPECT_NE(tryWith("0"), nothing);
    Tap("listFereItem/0/btn");
    EXPECT_THAT(TextOf("txLoveTime"), HasSubstr("(3/3)"));
}

// The first visit's two seconds would run out half a second into the second visit. Words still
// shown after 1.9 seconds prove that the new visit counts from its own start.
TEST_F(Home, ASpousesWordsStayTwoSecondsFromEachVisit) {
    Tap("listFereItem/0/btn");
    Wait(1.5);
    Tap("fereMsg/btnBack");
    Tap("listFereItem/1/btn");
    Wait(1.9);
    EXPECT_TRUE(IsVisible("fereMsg/txFereWord"));
    Wait(0.2);
    EXPECT_FALSE(IsVisible("fereMsg/txFereWord"));
    EXPECT_TRUE(IsVisible("fereMsg/btnLove"));
}

TEST_F(Home, AnIgnoredSpouseMayLeave) {
    Tap("listFereItem/1/btn");
    Quarrel({0, 0, 0, 0.9});
    EXPECT_EQ(GameDataController::nextYearMoodSum, -3);
    // Enough for the first peace but not for a second one beside it.
    Life().money = 1999;
    Tap("listItem/0/btnPacify");
    EXPECT_FALSE(CanTap("listItem/1/btnPacify"));
    EXPECT_FALSE(CanTap("fereIncident/btnClose"));

    // The pacified spouse takes no draw. With 0.29 spouse 1002 leaves and with 0.31 spouse 1004
    // stays, and the outcome names those who stay first.
    Random::Force({0.29, 0.31});
    Tap("btnIgnore");
    EXPECT_EQ(Life().listFere, (Player::FereList{Candidate(1001), Candidate(1004), Candidate(3002)}));
    EXPECT_EQ(Candidate(1004)->curSkillLevel, 2);  // it takes the empty place in the set
    // The open detail was that of the spouse who left, so it has to close.
    EXPECT_FALSE(IsVisible("fereMsg"));
    const std::string outcome = TextOf("fereAfterIncident");
    EXPECT_THAT(outcome, Not(HasSubstr(Candidate(1001)->GetName())));
    EXPECT_LT(outcome.find(Candidate(1004)->GetName()), outcome.find(Candidate(1002)->GetName()));
}

TEST_F(Home, PeaceCostsMoreEachTimeAndAQuietYearCheers) {
    Life().money = 5000;
    for (int fit = 0; fit < 2; ++fit) {
        Quarrel({0, 0.9, 0.9, 0.9});
        Tap("btnPacify");
        Tap("btnIgnore");
        // Nobody was ignored, so there is no outcome to tell.
        EXPECT_FALSE(IsVisible("fereAfterIncident"));
    }
    EXPECT_EQ(Life().money, 0);

    Quarrel({0.9, 0.9, 0.9, 0.9});
    EXPECT_FALSE(IsVisible("fereIncident"));
    EXPECT_EQ(GameDataController::nextYearMoodSum, 2);
}

// An heirloom of five stars and a talent of level 10 take 130 % off the gift.
TEST_F(Home, DiscountsBeyondTheWholeGiftMakePeaceFreeAndPayNothing) {
    // The heirloom counts in percent and the talent as a fraction, so the two are 80 % and 50 %.
    // The price would be -0.3 of the gift, and is held at zero instead of paying the player.
    Life().adjFereIncidentCostSub_heirloom = -80;
    Life().adjFereIncidentCostSub_talent = -0.5;
    Life().money = 100;
    Quarrel({0, 0.9, 0.9, 0.9});
    EXPECT_THAT(TextOf("listItem/0/txCost"), Not(HasSubstr("-")));
    Tap("btnPacify");
    EXPECT_EQ(Life().money, 100);
}

}  // namespace
