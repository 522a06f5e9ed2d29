/*
 * Follows a spouse from the roll that meets her to the proposal and the wedding, on the dating
 * page. Roll pays for one meeting with forced draws and tells who came, while Court and Wed from
 * the base fixture skip the parts that a test is not about. The pool of candidates belongs to a
 * life, so whatever unlocks or bans someone must be set before the pool is built, and StartLife
 * begins it afresh.
 */
#include "FamilyTest.h"
#include "engine/Random.h"
#include "seasons/DramaCtrl.h"

using testing::HasSubstr;

namespace {

class Dates : public FamilyTest {
protected:
    // Pays for a roll with those draws, and gives the id of whom it met; 0 for nobody.
    int Roll(double luck, double pick = 0) {
        // Clears the last meeting, or a roll that finds nobody would report the former spouse.
        Dating().rollFereTemp = nullptr;
        Dating().Show();
        Tap("btnRoll");
        // The seed makes the draws beyond the two forced ones repeatable.
        Random::Seed(1);
        Random::Force({luck, pick});
        Tap("objRollFereAskTab/btnOK");
        DismissPopups();
        return Dating().rollFereTemp ? Dating().rollFereTemp->ID : 0;
    }
};

// The wedding button stays shut until a card is chosen. The spouse who was not chosen is already
// met and stays in the list, so the next to be rolled is 1003. This wedding leaves the mood as it
// was.
TEST_F(Dates, TheFirstMarriageLeavesTheOtherInTheList) {
    Profile().fereSex = Sex::Male;
    StartLife();
    Hints().tag_marryFirst = true;
    Random::Force({0, 0});
    Hints().ShowHintText();
    EXPECT_FALSE(CanTap("fereBeginMarry/btnOK"));
    Tap("fereBeginMarry/card2");
    Tap("fereBeginMarry/btnOK");

    EXPECT_EQ(Life().listFere, Player::FereList{Candidate(1002)});
    EXPECT_EQ(Life().mood, Player::initMood);
    EXPECT_EQ(Profile().fereMarriedList.MaleFereMarriedList.at(0).fereID, 1002);
    ASSERT_EQ(Dating().GetShowFere().size(), 1u);
    EXPECT_EQ(Dating().GetShowFere()[0]->fereData, Candidate(1001));
    EXPECT_EQ(Dating().listFactRollFere.front()->ID, 1003);
}

TEST_F(Dates, ThePriceDoublesAndTheFourthRollIsSure) {
    StartLife();
    Dating().CreateFereItem();
    // Without the house's adjustment the plain odds apply: a draw of 50 still meets someone and
    // 50.1 does not.
    Life().adjHouse_1001 = 0;
    Life().money = 500 + 1000 + 2000 + 4000 + 8000;
    for (int miss = 0; miss < 3; ++miss) EXPECT_EQ(Roll(50.1), 0);
    // A draw of 100 would miss, so only the three misses before it can bring this meeting.
    EXPECT_EQ(Roll(100), 1001);
    // A pick beyond the sum of the weights lands on the last of the pool.
    EXPECT_EQ(Roll(50, 1e9), 3010);
    EXPECT_EQ(Life().money, 0);
    Tap("btnRoll");
    EXPECT_FALSE(IsVisible("objRollFereAskTab"));
}

TEST_F(Dates, UnlockedSpousesJoinAndAreMetFirstOnce) {
    StartLife();
    for (const int id : {2001, 2002, 2003, 2004, 2005, 2006, 2007, 3005, 3006, 3007, 3011, 3012}) {
        EXPECT_FALSE(Dating().dicFere.contains(id)) << id;
    }

    // These unlock 3005 and 2002, but 3006 is not reached yet. StartLife has to follow for the
    // pool to take them in.
    Profile().signInRewardIndex_7 = 5;
    GameDataController::Appointment_Persons_Datas[2002]->tag_BelongOnHook = false;
    StartLife();
    Dating().CreateFereItem();
    EXPECT_FALSE(Dating().dicFere.contains(3006));
    EXPECT_EQ(Roll(100), 2002);
    EXPECT_EQ(Roll(100), 3005);

    // In the next life she is in the pool from the start, but the sure first meeting is used up,
    // so a draw of 100 finds nobody.
    StartLife();
    Dating().CreateFereItem();
    EXPECT_TRUE(Dating().ferePs_2002);
    EXPECT_EQ(Roll(100), 0);
}

TEST_F(Dates, ASpouseThatAScenarioBansIsNotForcedIntoIt) {
    StartLife();
    Profile().signInRewardIndex_7 = 6;
    // The ban is set before Init, so the pool is already built under it.
    Game().dramaCtrl->tag_s4_banFere = true;
    Dating().Init();
    Dating().CreateFereItem();
    EXPECT_EQ(Roll(100), 3005);
    EXPECT_EQ(Roll(100), 0);
}

TEST_F(Dates, ARefusedProposalCostsNothing) {
    StartLife();
    Wed(1002);
    // The first tap pays one cost and lifts the favour from 98 to 99. The second cost is left over
    // for the proposal, which is refused.
    const auto fere = Court(3002, 98);
    Life().money = 2 * fere->AssociateCost();
    Tap("btnAssociate");
    EXPECT_EQ(fere->curGoodFeeling, 99);

    Tap("btnAssociate");  // the house is full
    EXPECT_FALSE(IsVisible("objMarriageReject"));
    Tap("hint_UI/btnClose");
    MoveIntoMansion();
    DismissPopups();
    Court(3002);
    Tap("btnAssociate");  // the player is too young
    EXPECT_FALSE(CanTap("btnExplainReject"));
    Tap("objMarriageReject/btnClose");

    // Old enough now, and with cash for exactly one proposal, so a balance of zero shows that it
    // was paid once. The mood gain is counted from its initial value, which proves that the
    // refusals took none.
    GameDataController::year = 30;
    Life().money = fere->AssociateCost();
    Tap("btnMatchmaker");
    Tap("dateFereAssociate/btnOK");
    EXPECT_EQ(fere->curGoodFeeling, 100);
    EXPECT_EQ(Life().money, 0);
    EXPECT_EQ(Life().mood, Player::initMood + 15);
    EXPECT_TRUE(Dating().GetShowFere().empty());
}

// The two weddings supply Heaven and Earth, and the third spouse is made Man before the proposal,
// so the set closes at that very wedding.
TEST_F(Dates, TheWeddingThatCompletesASetIsCelebrated) {
    StartLife();
    MoveIntoMansion();
    Wed(1002, PropertyType::Heaven);
    Wed(1004, PropertyType::Earth);
    Court(1001)->property.SetPropertyType(PropertyType::Man);
    Tap("btnAssociate");
    EXPECT_THAT(DismissPopups(), testing::Contains("game/fereCombineTip"));
    EXPECT_EQ(FereCtrl::GetFlowerCount(), 1);
}

// The price is five years of a life that ends at 60. At 56 only four remain, so she refuses,
// though the courting is still paid for. At 55 there are exactly five, and the end moves to the
// present year.
TEST_F(Dates, TheFoxTakesFiveYearsIfThereAreFive) {
    StartLife();
    const auto fox = Court(2006);
    const double before = Life().money;
    GameDataController::year = 56;
    Tap("btnAssociate");
    Tap("btnAccept");
    Tap("objMarriageReject/btnClose");
    EXPECT_EQ(Life().money, before - fox->AssociateCost());
    EXPECT_EQ(Life().year_Max, 60);

    GameDataController::year = 55;
    Tap("btnAssociate");
    Tap("btnAccept");
    EXPECT_TRUE(fox->tag_Marry);
    EXPECT_EQ(Life().year_Max, 55);
}

TEST_F(Dates, TheListEndsWithFiveHiddenEntriesOfNobodyThatARefreshPasses) {
    StartLife();
    Dating().CreateFereItem(Candidate(1001));
    const std::vector<DateItem*> rows = Dating().listDateItem.Rows();
    ASSERT_GT(rows.size(), 5U);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // Written as a sum because row is unsigned. With 6 rows, rows 1 to 5 are blank.
        const bool blank = row + 5 >= rows.size();
        EXPECT_EQ(rows[row]->fereData == nullptr, blank) << row;
        if (blank) EXPECT_FALSE(rows[row]->IsActive()) << row;
    }
    // The refresh walks over the blank rows too, and must neither read a spouse from them nor show
    // them.
    Dating().RefreshFereGoodfeeling();
    EXPECT_EQ(Dating().GetShowFere().size(), 1U);
}

TEST_F(Dates, PropertiesAreRolledAgainThreeTimesALife) {
    StartLife();
    Profile().freeWatchTicket = 5;
    Dating().CreateFereItem();
    for (int met = 0; met < 3; ++met) {
        EXPECT_FALSE(IsVisible("ad_Refesh"));
        Roll(0);
    }
    // One ticket is spent each time, from 5 down to 2. The same draw is queued for each of the
    // three spouses met, so the order in which they are rolled does not matter; draws 0, 1 and 2
    // give types 1, 2 and 3.
    for (const double draw : {0, 1, 2}) {
        Tap("ad_Refesh");
        Random::Seed(1);
        Random::Force({draw, draw, draw});
        Tap("ad_Refesh_Ctrl/btnTicket");
        DismissPopups();
        EXPECT_EQ(Candidate(1001)->property.GetPropertyType(), static_cast<PropertyType>(static_cast<int>(draw) + 1));
    }
    EXPECT_FALSE(IsVisible("ad_Refesh"));
    EXPECT_EQ(Profile().freeWatchTicket, 2);
}

}  // namespace
