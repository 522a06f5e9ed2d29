/*
 * Checks the talent tree against a saved profile: how stored levels are read, refunded, bought,
 * described and turned into bonuses for a life. Tests go through Load, which puts leaves into the
 * profile and then has the table model rebuild the tree that Tree() and Leaf() expose. The
 * profile, the table and the tree are shared singletons, so a test must set the profile or the
 * table rows before it calls Load. Reading the tree earlier would show the levels of the previous
 * load.
 */
#include "heirlooms/talents/TalentCtrl.h"
#include "heirlooms/talents/TalentDataDBModel.h"
#include "support/LifeTest.h"

namespace {
using testing::HasSubstr;
using testing::Not;

class TalentTree : public LifeTest {
protected:
    // Loads a profile with these levels.
    static void Load(std::vector<TalentSaveLeaf> levels) {
        // The saved leaves are replaced whole before Init runs, because Init works from the save.
        // Swapping the two lines would build the tree from the old levels.
        Profile().talentSave.allLeaves = std::move(levels);
        TalentDataDBModel::Instance().Init();
    }

    static TalentData& Leaf(int id) {
        auto& leaves = Tree().listTalentItem;
        // The search result is dereferenced directly, so the id must belong to a leaf in the list.
        // A reference is returned so that BuyLevel acts on the tree's own item and not on a copy.
        return *std::find_if(leaves.begin(), leaves.end(), [id](const TalentData& leaf) { return leaf.ID == id; });
    }

    static TalentCtrl& Tree() { return TalentCtrl::Instance(); }
};

TEST_F(TalentTree, StoredLevelsAreClampedAndReplacedByARestore) {
    Load({{1001, 99}, {1002, -4}, {1005, 2}});
    // 12 is 10 + 0 + 2: 99 is cut to the top level, -4 is raised to 0, and 2 is kept.
    EXPECT_EQ(Tree().GetTalentAllLv(), 12);
    Load({{1002, 1}});
    // Levels 10 and 2 of 1001 and 1005 are gone, as the second save does not list them. The
    // fifteen leaves themselves remain.
    EXPECT_EQ(Tree().GetTalentAllLv(), 1);
    EXPECT_EQ(Tree().listTalentItem.size(), 15U);
}

TEST_F(TalentTree, AnotherVersionsLevelsAreRefundedRetiredOnesIncluded) {
    // The retired row has to be in the table before Load, since its two prices, 7 and 11, are what
    // its two saved levels are worth.
    TalentDataDBModel::Instance().GetList().push_back({{900}, 900, "", 1, "", "", 10, {}, {7, 11}});
    Profile().talentVersion = "";
    Profile().talentPoint = 0;
    Load({{1001, 3}, {900, 2}, {55, 4}});

    // The three levels of 1001 give back 80 + 360 + 540 = 980 and the two of 900 give 18, so 998
    // in all. Entry 55 has no prices to refund and adds nothing.
    EXPECT_EQ(Profile().talentPoint, 80 + 360 + 540 + 7 + 11);
    EXPECT_EQ(Tree().GetTalentAllLv(), 0);
    EXPECT_EQ(Profile().talentSave.FindLeaf(55).curLevel, 4) << "an entry without a row is left alone";
    EXPECT_EQ(Profile().talentVersion, "1.0.0");
}

TEST_F(TalentTree, ALevelIsSoldOnlyWhenOpenAndAffordable) {
    Load({{1002, 10}});
    // With plenty of points, the two refusals can come only from the lock and from the top level.
    Profile().talentPoint = 1e6;
    EXPECT_FALSE(Tree().BuyLevel(Leaf(1011))) << "locked";
    EXPECT_FALSE(Tree().BuyLevel(Leaf(1002))) << "maxed";

    // 79 and 80 lie on either side of the first level's price, so an exact sum must be enough.
    Profile().talentPoint = 79;
    EXPECT_FALSE(Tree().BuyLevel(Leaf(1001)));
    Profile().talentPoint = 80;
    EXPECT_TRUE(Tree().BuyLevel(Leaf(1001)));
    EXPECT_FALSE(Leaf(1011).IsLocked());

    // The frames let the purchase reach storage. The profile in memory is then wiped and read
    // back, so the checks below see what was stored.
    Frames(2);
    Profile() = {};
    PlayerPrfsTools::GetUserData();
    EXPECT_EQ(Profile().talentPoint, 0);
    // Ten levels of 1002 and the new one of 1001 make 11.
    EXPECT_EQ(Profile().talent_level, 11);
    EXPECT_EQ(Profile().talentSave.FindLeaf(1001).curLevel, 1);
}

TEST_F(TalentTree, ADescriptionNamesTheNextValueUnlessLocked) {
    Load({{1002, 10}, {1003, 2}});
    EXPECT_THAT(Leaf(1003).Describe(), testing::AllOf(HasSubstr(">6%<"), Not(HasSubstr("*"))));
    // A finished talent has no next value, so it shows its present one with a word for completion.
    EXPECT_THAT(Leaf(1002).Describe(), testing::AllOf(HasSubstr(">40%<"), HasSubstr("化境")));
    EXPECT_THAT(Leaf(1011).Describe(), Not(HasSubstr("%")));
    EXPECT_THAT(Leaf(1001).Describe(), HasSubstr(">2萬<"));  // a sum as sums are written everywhere
}

TEST_F(TalentTree, EveryTalentActsOnEachLifeAlike) {
    std::vector<TalentSaveLeaf> levels;
    for (int id = 1001; id <= 1015; ++id) levels.push_back({id, 2});
    Load(levels);

    // The second life starts after ResetData. A bonus that piled up from life to life would show
    // here, for instance as 8 instead of 4.
    for (int life = 0; life < 2; ++life) {
        StartLife();
        EXPECT_EQ(Life().money, 140'000);
        EXPECT_EQ(Life().year_Max, 62);
        EXPECT_EQ(Life().item_MaxCount, 120);
        EXPECT_FLOAT_EQ(Life().rollNullFereRate, 0.9F);
        EXPECT_GE(Life().reputation, 10);
        EXPECT_DOUBLE_EQ(Life().Discount_BuyLand(), 0.92);
        EXPECT_DOUBLE_EQ(Life().Discoun_house(), 0.94);
        EXPECT_DOUBLE_EQ(Life().RateForTalentPoint(), 1.1);
        EXPECT_EQ(Life().industryCloseReturnRate, 4);
        EXPECT_EQ(Life().industryIncomeMul_talent, 0.02);
        EXPECT_EQ(Life().sealItemUpRate, 4);
        EXPECT_EQ(Life().adjTalent1008, 4);
        EXPECT_EQ(Life().gamblingRate, 2);
        EXPECT_EQ(Life().adjFereIncidentCostSub_talent, -0.1);
        EXPECT_EQ(Life().adjChildGrowUpRateMul, 0.1);
        Life().ResetData();
    }
}
}  // namespace
