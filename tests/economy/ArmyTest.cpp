/*
 * Plays army campaigns by taps and by direct calls, checking might, hiring, payouts and the record
 * book. Tests of the dialog call Pay() first and then Hire(). Tests of the outcome use Launch(),
 * which bypasses the dialog, and then turn the years with NextYear(). Cash starts at 1e10, the
 * base of the payout sums.
 */
#include "economy/army/ArmyCtrl.h"
#include "engine/Random.h"
#include "support/LifeTest.h"

namespace {

class ArmyTest : public LifeTest {
protected:
    ArmyTest() {
        StartLife();
        Life().money = 1e10;
        Game().ShowPage(TabType_Normal::Army);
    }

    static ArmyCtrl& Army() { return *Game().armyCtrl; }
    static ArmyArea& Area() { return Army().listAreas[0]; }

    // Leaves armyFightAsk open on the first area, which Hire() and the battle button need.
    void Pay() {
        Tap("listAreas/0/btn");
        Tap("armyFightAsk/btnPay");
    }

    // Returns what it cost.
    double Hire(int slot) {
        const double before = Life().money;
        Tap("listGeneralItemUI/" + std::to_string(slot) + "/btnUnlock");
        Tap("rollGeneralAsk/btnOK");
        Wait(1);
        return before - Life().money;
    }

    // Picks one type and one general, then overwrites the rival's might and period before the
    // launch. A might of 0 gives a victory and 1e9 a defeat; a period of 0 is settled by the first
    // NextYear().
    static void Launch(ArmyArea& area, double rivalFightValue, int period) {
        area.campaign.listChooseTypeID = {area.ranking.Types()[0].ID};
        area.campaign.RollGeneral(0);
        area.enemyData.fightValue = rivalFightValue;
        area.enemyData.fightPeriod = period;
        area.Launch();
    }
};

TEST_F(ArmyTest, MightComesFromGeneralsAndWeaknessAndATieLoses) {
    GeneralData general{};
    general.properties.fill(50);
    ArmyCampaign campaign{.listChooseTypeID = {Area().ranking.Types()[0].ID}, .listGeneralItemDataID = {1}};
    // The slot points at the local general, so the later fill(0) reaches the campaign without
    // another assignment.
    campaign.slots[0].generalData = &general;
    const auto fight = [&](double rival) {
        Random::Force({1, 500});
        return campaign.CalResult({.cost = 1e8, .fightValue = rival}, Area().ranking);
    };
    const double spoils = 1.8032 * 6.05 * 1.3 * 0.15e8;

    EXPECT_EQ(fight(0).fightValue_self, 10909);
    // Own might is 10909: a rival of 10908 is beaten, while one of exactly 10909 wins the tie. The
    // two payouts differ in their coefficient alone.
    EXPECT_NEAR(fight(10908).fightAsset, spoils * ArmyConfigurationData::Get().winCoefficient, 1);
    EXPECT_NEAR(fight(10909).fightAsset, spoils * ArmyConfigurationData::Get().failCoefficient, 1);
    general.properties.fill(0);
    EXPECT_EQ(fight(0).fightValue_self, 60);
}

TEST_F(ArmyTest, SlotsOpenInTurnAndEachDoublesItsOwnPrice) {
    const double base = ArmyConfigurationData::Get().rollGeneralBaseMoney;
    Pay();
    EXPECT_FALSE(CanTap("listGeneralItemUI/1/btnUnlock"));
    EXPECT_EQ(Hire(0), base);
    // The price doubles with each hire in this slot (1, 2, 4 times the base), while slot 1 still
    // starts at the base.
    EXPECT_EQ(Hire(0), 2 * base);
    EXPECT_EQ(Hire(0), 4 * base);
    EXPECT_FALSE(CanTap("listGeneralItemUI/2/btnUnlock"));
    EXPECT_EQ(Hire(1), base);

    Life().money = base - 1;
    // One short of the price: nothing is charged and the list keeps its two generals.
    EXPECT_EQ(Hire(2), 0);
    EXPECT_EQ(Area().campaign.listGeneralItemDataID.size(), 2);
}

TEST_F(ArmyTest, LuckRaisesTheQualityAndNoGeneralIsDrawnWhileServing) {
    ArmyCampaign campaign{.luckyValue = 100};
    for (std::size_t draw = 0; draw < 40; ++draw) {
        // Copied before the roll, because RollGeneral replaces an entry from the fifth draw on.
        // The copy still holds the general being replaced, so he may not be drawn again at once.
        const std::vector<int> serving = campaign.listGeneralItemDataID;
        ASSERT_TRUE(campaign.RollGeneral(draw % 4));
        const GeneralData& general = *campaign.slots[draw % 4].generalData;
        EXPECT_EQ(general.quality, ArmyGeneralQuality::Orange);
        EXPECT_THAT(serving, testing::Not(testing::Contains(general.ID)));
    }
}

TEST_F(ArmyTest, ADrawThatFindsNobodyCostsNothing) {
    for (GeneralData& general : GeneralDataDBModel::Instance().GetList()) general.quality = ArmyGeneralQuality::None;
    Pay();
    EXPECT_EQ(Hire(0), 0);
    EXPECT_FALSE(CanTap("listGeneralItemUI/1/btnUnlock"));
}

TEST_F(ArmyTest, MarchingNeedsUpToThreeConfirmedTypesAndAGeneral) {
    Pay();
    Tap("armyFightAsk/btnTypeChoose");
    Tap("armyTypeChooseTab/listItem/0/btn");
    Tap("armyTypeChooseTab/btnClose");
    EXPECT_TRUE(Area().campaign.listChooseTypeID.empty());

    Tap("armyFightAsk/btnTypeChoose");
    // The fourth pick is refused, and the three kept stay in the order tapped: items 2, 0 and 1
    // give 1003, 1001 and 1002.
    for (const char* item : {"2", "0", "1", "3"}) Tap(std::string("armyTypeChooseTab/listItem/") + item + "/btn");
    Hints().hint_UI.SetActive(false);
    Tap("armyTypeChooseTab/btnOK");
    EXPECT_THAT(Area().campaign.listChooseTypeID, testing::ElementsAre(1003, 1001, 1002));

    Tap("armyFightAsk/btnBattle");
    EXPECT_FALSE(Army().CheckBattling());
    Hints().hint_UI.SetActive(false);
    Hire(0);
    Tap("armyFightAsk/btnBattle");
    EXPECT_TRUE(Army().CheckBattling());

    DismissPopups();
    Tap("listAreas/1/btn");
    EXPECT_FALSE(IsVisible("armyFightAsk"));
}

TEST_F(ArmyTest, AVictoryIsPaidAfterItsPeriodAndConquersTheArea) {
    Launch(Area(), 0, 2);
    Army().NextYear();
    Army().NextYear();
    // A period of 2 lets two year ends pass without pay; the third settles the campaign.
    EXPECT_EQ(Life().money, 1e10);
    EXPECT_TRUE(Army().armyRecordShow.GetRecords().empty());
    Army().NextYear();
    EXPECT_EQ(Life().money, 1e10 + Army().armyRecordShow.GetRecords().at(0)->fightAsset);
    Hints().ShowHintText();
    EXPECT_THAT(DismissPopups(), testing::Contains(testing::EndsWith("armyFightResultHint")));
    EXPECT_FALSE(CanTap("listAreas/0/btn"));
}

TEST_F(ArmyTest, ADefeatPaysTheLeastPayoutAndMustBeReadiedAnew) {
    Area().campaign.tag_hasPaid = true;
    // Far below the 1e8 checked at the end, which shows that the cost was replaced after the
    // defeat.
    Area().enemyData.cost = 1;
    Launch(Area(), 1e9, 0);
    Army().NextYear();
    EXPECT_EQ(Life().money, 1e10 + ArmyResultFightAssetLvDataDBModel::Instance().GetList()[0].compareValue);
    EXPECT_EQ(Area().state, ArmyAreaState::Waiting);
    EXPECT_FALSE(Area().campaign.tag_hasPaid);
    EXPECT_GE(Area().enemyData.cost, 1e8);
}

TEST_F(ArmyTest, TheSixthStraightWinIsAnHonourAndTheSeventhStillGetsALine) {
    // Each win takes another area, since a conquered one can no longer be tapped. The flag stays
    // true through five wins and turns false with the sixth, at i = 5.
    for (std::size_t i = 0; i < 7; ++i) {
        Launch(Army().listAreas[i], 0, 0);
        Army().NextYear();
        EXPECT_EQ(GameDataController::Instance().tag_acm1050, i < 5);
    }
    Tap("armyCtrl/armyArea_Local");
    Tap("listAll/0/btn");
    Tap("listAll/6/btn");
    EXPECT_FALSE(IsVisible("listAll/0/content"));
    EXPECT_TRUE(IsVisible("listAll/6/content"));
}

TEST_F(ArmyTest, AnOpenRecordHidesTheBooksBlankLinesUntilItIsFolded) {
    Launch(Army().listAreas[0], 0, 0);
    Army().NextYear();
    Tap("armyCtrl/armyArea_Local");
    EXPECT_TRUE(IsVisible("listAll/1"));
    Tap("listAll/0/btn");
    EXPECT_FALSE(IsVisible("listAll/1"));
    Launch(Army().listAreas[1], 0, 0);
    Army().NextYear();  // the new record takes a blank line, which shows though the first record is still open
    EXPECT_TRUE(IsVisible("listAll/1"));
    EXPECT_FALSE(IsVisible("listAll/2"));
    Tap("listAll/0/btn");
    EXPECT_TRUE(IsVisible("listAll/2"));
}

}  // namespace
