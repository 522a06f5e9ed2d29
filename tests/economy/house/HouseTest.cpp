/*
 * Tests moving house, the reputation and skills that come with it, and the study that rewards
 * paper sales. MoveTo() calls Upgrade() directly, and the effects are read from Life(). Table rows
 * and bonuses are changed before the call that has to see them.
 */
#include "economy/house/HouseCtrl.h"
#include "economy/market/GoodsItem_Pack.h"
#include "support/LifeTest.h"

namespace {

class HouseTest : public LifeTest {
protected:
    HouseTest() {
        StartLife();
        Life().money = 1e10;
    }

    static HouseCtrl& Home() { return *Game().houseCtrl; }
    static HouseData& Row(int id) { return *HouseDataDBModel::Instance().Get(id); }
    static void MoveTo(int id) { Home().Upgrade(Row(id), false); }
};

TEST_F(HouseTest, MovingSwapsReputationAndSkillAndASaleReturnsHalf) {
    Life().adjHouseReputationUp = 10;
    Life().discoun_house_talent = 0.5;
    MoveTo(1003);
    EXPECT_EQ(Life().reputation, 33);
    MoveTo(1006);
    // 88 and not 33 + 88 = 121, because the old house's reputation is taken back on leaving.
    EXPECT_EQ(Life().reputation, 88);
    EXPECT_EQ(Life().adjHouse_1001, 0);
    EXPECT_EQ(Life().adjHouse_1006, 0.15);
    EXPECT_EQ(Life().money, 1e10 - 1'000'000);
    EXPECT_EQ(Life().GetTotalMoney(), 1e10);

    Home().SealHouse();
    EXPECT_EQ(Home().curHouse->ID, 1001);
    // Of the million paid, 500,000 comes back, and the player lives in house 1001 again.
    EXPECT_EQ(Life().GetTotalMoney(), 1e10 - 500'000);
    EXPECT_EQ(Life().reputation, 0);
    EXPECT_EQ(Life().adjHouse_1006, 0);
}

TEST_F(HouseTest, NoMoveWithoutTheCash) {
    Life().money = Row(1002).price - 1;
    MoveTo(1002);
    EXPECT_EQ(Home().curHouse->ID, 1001);
    EXPECT_EQ(Home().GetTotalMoney(), 0);
}

TEST_F(HouseTest, LockedHousesAreNotOffered) {
    const auto offers = [] { return Home().houseUpdate.tfContent.Size(); };
    Home().houseUpdate.Init(Row(1003));
    EXPECT_EQ(offers(), 1U);
    Row(1005).tag_hookLock = false;
    Home().houseUpdate.Init(Row(1003));
    EXPECT_EQ(offers(), 2U);
}

TEST_F(HouseTest, YearlySkillsLastWhileThePlayerLivesThereAndTheDoublingComesOnce) {
    MoveTo(1003);
    Home().houseSkill.ActEachYearSkill();
    MoveTo(1009);
    Home().houseSkill.ActEachYearSkill();
    EXPECT_EQ(Life().reputation, Row(1009).reputationMul + 5);
    EXPECT_EQ(Life().item_MaxCount, 115);

    MoveTo(1014);
    Home().SealHouse();
    MoveTo(1014);
    Home().houseSkill.ActEachYearSkill();
    // Twice 115: moving into 1014 a second time does not double the room again to 460.
    EXPECT_EQ(Life().item_MaxCount, 230);
}

TEST_F(HouseTest, TheStudyGivesReputationForEveryTenUnitsOfPaperSoldAtAProfit) {
    MoveTo(1005);
    const auto paper = GameDataController::itemMidDatas.at(GoodsId::Paper);
    Life().BuyItemToPack({.data = paper, .count = 100, .totalMoney = 1000});
    // The paper cost 10 each. Two sales of 15 at 11 make 30 units and 3 points, where counting
    // each sale alone would give 2; the 50 sold at cost add nothing.
    Life().SealItem(*paper, 15, 11);
    Life().SealItem(*paper, 15, 11);
    Life().SealItem(*paper, 50, 10);
    EXPECT_EQ(Life().reputation, Row(1005).reputationMul + 3);
}

TEST_F(HouseTest, TheStudyWithdrawsItsOldRecordBeforeItGivesTheNewSoTheFloorLosesTheWithdrawal) {
    MoveTo(1005);
    const auto paper = GameDataController::itemMidDatas.at(GoodsId::Paper);
    Life().BuyItemToPack({.data = paper, .count = 100, .totalMoney = 1000});
    Life().SealItem(*paper, 15, 11);
    // The first sale has given 1 point. At the floor its withdrawal takes nothing, and then the
    // new total of 3 is added: -9996, where adding the difference of 2 would give -9997.
    Life().reputation = -9999;
    Life().SealItem(*paper, 15, 11);
    EXPECT_EQ(Life().reputation, -9999 + 3);
}

TEST_F(HouseTest, EverySkillTextHasItsParameters) {
    for (const HouseData& house : HouseDataDBModel::Instance().GetList()) {
        // A brace left in the text is a placeholder that got no value.
        EXPECT_THAT(house.GetSkillWord(), testing::Not(testing::HasSubstr("{"))) << house.ID;
    }
}

}  // namespace
