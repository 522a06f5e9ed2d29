/*
 * Plays the yearly goods market through its pages and checks prices, stock, cash and notices. Most
 * cases open the market on a new life with 100,000 in cash and 100 rooms, then trade by tapping
 * and typing as a player would. Offered reaches the goods on sale by row, and Buy fixes a row's
 * price before trading, so the expected sums do not depend on drawn prices. Results are read from
 * Life(), the GameDataController singleton and the text on screen. Purchases, sales, gifts and
 * awards share the stock in m_Items, so the order of steps within a case matters.
 */
#include <set>
#include <stdexcept>

#include "economy/market/CommonSkill.h"
#include "economy/market/GoodsShop.h"
#include "support/LifeTest.h"
#include "support/Screen.h"

namespace {

class MarketTest : public LifeTest {
protected:
    // The life starts before the page is shown, so the market opens on that life's cash, rooms and
    // stock.
    void OpenMarket() {
        StartLife();
        Game().ShowPage(TabType_Normal::Martket);
    }

    // Returns the good itself, so a case can set its price or band in place. A row that is not on
    // offer makes at() throw. After UpdateShop the same row can hold another good.
    static GoodsData& Offered(std::size_t row) { return *GameDataController::Instance().currentItems.at(row); }

    void Buy(int row, std::int64_t price, const std::string& amount) {
        // The price is set before the tap, so the year's random price plays no part in the
        // purchase. The amount stays text because some cases type more than can be had, or a
        // negative number.
        Offered(row).currentPrice = price;
        Tap("m_ShopItems/" + std::to_string(row) + "/btn");
        Type("goodsBuy/amount/input_UI", amount);
        Tap("goodsBuy/buy_Btn");
    }

    void Sell(const std::string& amount) {
        // Sells from the first entry in store, so the good that a case means has to stand first in
        // the list.
        Tap("packItem_list/0/btn");
        Type("m_SealController/amount/input_UI", amount);
        Tap("m_SealController/seal_Btn");
        DismissPopups();
    }
};

TEST(GoodsDataTest, TheLowBandIncludesItsThreshold) {
    // Both thresholds count from their own end of a hundred and are inclusive: up to 10 is Low,
    // and High starts at 100 - 10 = 90.
    const GoodsData good{.p_Low = 10, .p_Height = 10};
    EXPECT_EQ(good.BandOf(10), GoodsPriceState::Low);
    EXPECT_EQ(good.BandOf(11), GoodsPriceState::Normal);
    EXPECT_EQ(good.BandOf(89), GoodsPriceState::Normal);
    EXPECT_EQ(good.BandOf(90), GoodsPriceState::High);
}

TEST(GoodsDataTest, APriceSaturates) {
    GoodsData good{.currentPrice = 2'000'000'000};
    // Doubling gives 4,000,000,000, more than an int can hold, so the price has to stop at the
    // maximum instead of wrapping to a negative one.
    good.CalculatePriceByX(2);
    EXPECT_EQ(good.currentPrice, std::numeric_limits<int>::max());
}

TEST(RoomBlockTest, EachHundredIsTwiceAsDearAndBuyingEndsAt9999) {
    EXPECT_EQ(RoomBlock(199).price, 10'000);
    EXPECT_EQ(RoomBlock(200).price, 20'000);
    // A size equal to what is already bought means that the block has no room left to sell.
    EXPECT_EQ(RoomBlock(9999).size, RoomBlock(9999).bought);
    // A million rooms would mean 10,000 doublings, far beyond the range of a double, so the growth
    // has to stop before the price becomes infinite.
    EXPECT_TRUE(std::isfinite(RoomBlock(1'000'000).price));
}

TEST_F(MarketTest, EveryYearOffersFiveOfTheEightUnlockedGoods) {
    OpenMarket();
    std::set<int> seen;
    for (int year = 0; year < 30; ++year) {
        Game().goodsShop->UpdateShop(false);
        ASSERT_EQ(Game().goodsShop->m_ShopItems.Size(), 5U);
        for (int row = 0; row < 5; ++row) seen.insert(Offered(row).ID);
    }
    // A std::set iterates in ascending order, so this also shows that no other ID, such as 1005,
    // turned up in the 30 years.
    EXPECT_THAT(seen, testing::ElementsAre(1001, 1002, 1003, 1004, 1006, 1007, 1008, 1009));
}

TEST_F(MarketTest, AProfileWithFewGoodsGetsThoseItHas) {
    for (GoodsState& state : Profile().goodsStateList.listGoodsState) state.tag_sell = state.leafID <= 1002;
    // Init has to run after the tags change and before the market opens, so that the shop draws
    // from the two goods still marked for sale.
    GoodsDataDBModel::Instance().Init();
    OpenMarket();
    EXPECT_EQ(Game().goodsShop->m_ShopItems.Size(), 2U);
}

TEST_F(MarketTest, TheGuidedMarketSellsRiceCheapAndThenBuysItDear) {
    OpenMarket();
    Profile().tag_FirstTimeIn = true;
    // The guided update offers Rice alone at 1375. The ordinary update after it prices Rice at
    // 5250, a gain of 3875 a unit for a player who bought.
    Game().goodsShop->UpdateShop(true);
    ASSERT_EQ(Game().goodsShop->m_ShopItems.Size(), 1U);
    EXPECT_EQ(Offered(0).ID, GoodsId::Rice);
    EXPECT_EQ(Offered(0).currentPrice, 1375);

    Game().goodsShop->UpdateShop(false);
    EXPECT_EQ(Offered(0).currentPrice, 5250);
    EXPECT_EQ(Offered(1).ID, GoodsId::Jewelry);
    EXPECT_EQ(Offered(1).goodsPriceState, GoodsPriceState::Low);
    EXPECT_EQ(Offered(4).goodsPriceState, GoodsPriceState::Normal);
}

TEST_F(MarketTest, BanquetAwardsKeepTheirGoodsOnTheMarketAndForceTheirBandsOnce) {
    OpenMarket();
    for (int round = 0; round < 10; ++round) {
        // Both flags are raised anew in each round, because a single UpdateShop uses them up.
        // Repeating this ten times keeps a lucky draw of the two bands from passing the case.
        Life().isFinishedBanquetSkill_1004 = Life().isFinishedBanquetSkill_2001 = true;
        Game().goodsShop->UpdateShop(false);
        EXPECT_EQ(GameDataController::itemMidDatas.at(GoodsId::Jewelry)->goodsPriceState, GoodsPriceState::Low);
        EXPECT_EQ(GameDataController::itemMidDatas.at(GoodsId::Rouge)->goodsPriceState, GoodsPriceState::High);
        EXPECT_FALSE(Life().isFinishedBanquetSkill_1004 || Life().isFinishedBanquetSkill_2001);
    }
}

TEST_F(MarketTest, AStrugglingPlayersGoodGoesHighOnceInALife) {
    OpenMarket();
    GameDataController::year = 25;
    Buy(0, 100, "1");
    // The reference follows this one good through the years, whichever row it lands in and whether
    // or not it is offered.
    GoodsData& good = Offered(0);
    // With p_Height at 0 the High band would start at 100, which leaves the help for a struggling
    // player as the source of the one High year counted below.
    good.p_Height = 0;
    int highYears = 0;
    for (int year = 0; year < 30; ++year) {
        Game().goodsShop->UpdateShop(false);
        highYears += good.goodsPriceState == GoodsPriceState::High;
    }
    EXPECT_EQ(highYears, 1);
}

TEST_F(MarketTest, BuyingMergesAtTheAveragePriceWithinCashAndRoom) {
    OpenMarket();
    Buy(0, 1000, "10");
    // The first purchase leaves 90,000, which pays for 30 units at 3000, so 999 is cut to 30. The
    // 40 units then cost 100,000 together, or 2500 each.
    Buy(0, 3000, "999");
    ASSERT_EQ(Life().m_Items.size(), 1U);
    EXPECT_EQ(Life().m_Items[0]->count, 40);
    EXPECT_EQ(Life().m_Items[0]->perPrice, 2500);
    EXPECT_EQ(Life().money, 0);
    // Stock counts at the current price and not at its cost: 40 x 3000 = 120,000.
    EXPECT_EQ(Life().GetTotalMoney(), 120'000);

    Tap("m_ShopItems/1/btn");
    EXPECT_FALSE(Game().goodsBuy->IsVisible());
    DismissPopups();
    Life().money = 1e6;
    // A negative amount buys nothing. At a price of 0 cash sets no limit, so 999 is cut to the 60
    // free rooms, and the money stays at 1e6 through both purchases.
    Buy(1, 10, "-5");
    Buy(1, 0, "999");
    EXPECT_EQ(Life().item_CurrentCount, 100);
    EXPECT_EQ(Life().money, 1e6);
}

TEST_F(MarketTest, ASixthKindIsRefused) {
    OpenMarket();
    std::vector<StoreResult> results;
    for (const auto& entry : GameDataController::itemMidDatas) {
        results.push_back(Life().BuyItemToPack({.data = entry.second, .count = 1, .totalMoney = 10}));
    }
    // Five kinds were stored at 10 each, and the refused sixth was not charged. A kind already
    // held can still grow: 5 + 95 fills the 100 rooms, and one more finds no room.
    EXPECT_EQ(results[5], StoreResult::TooManyKinds);
    EXPECT_EQ(Life().money, 100'000 - 50);
    EXPECT_EQ(Life().BuyItemToPack({.data = Life().m_Items[0]->data, .count = 95}), StoreResult::Stored);
    EXPECT_EQ(Life().BuyItemToPack({.data = Life().m_Items[0]->data, .count = 1}), StoreResult::NoRoom);
}

TEST_F(MarketTest, OnlyAProfitEarnsTheBonusAndTheYearsCount) {
    OpenMarket();
    Life().sealItemUpRate = 50;
    Buy(0, 1000, "30");
    // Ten units sold at cost return 10,000 to the 70,000 left in cash. Without a profit, the 50
    // percent bonus does not apply and the year's count stays at 0.
    Sell("10");
    EXPECT_EQ(Life().money, 80'000);
    EXPECT_EQ(Life().reputation, 0);
    EXPECT_EQ(GameDataController::Instance().sealEearning, 0);

    Offered(0).currentPrice = 2000;
    // The panel opens on the whole remaining stock: 20 x 2000 = 40,000, plus half of the 20,000
    // profit as bonus, gives 50,000.
    Tap("packItem_list/0/btn");
    EXPECT_EQ(TextOf("m_SealController/hintTotal_UI"), "可得：50,000 兩");
    Tap("m_SealController/btnClose");
    Sell("10");
    // The 99 is cut to the last 10 units. Both sales bring 25,000 each, while shopSeal gathers
    // their profit without the bonus, 2 x 10,000.
    Sell("99");
    EXPECT_EQ(Life().money, 130'000);
    EXPECT_EQ(Life().shopSeal, 20'000);
    EXPECT_EQ(Life().reputation, 0) << "the first profitable sale of a good earns no reputation";
    EXPECT_EQ(Life().listItemName.size(), 1U);
    EXPECT_EQ(GameDataController::Instance().sealEearning, 1);
    EXPECT_TRUE(Life().m_Items.empty());
    EXPECT_EQ(Life().totalPackMoney, 0);
}

TEST_F(MarketTest, AGoodOffTheMarketCannotBeSoldExceptByTheBanquetsAward) {
    OpenMarket();
    Buy(0, 1000, "10");
    Buy(1, 500, "10");
    // With nothing on offer the sale panel still opens, but its button is disabled.
    GameDataController::Instance().currentItems.clear();
    Tap("packItem_list/0/btn");
    EXPECT_FALSE(CanTap("m_SealController/seal_Btn"));

    GoodsSeal::BanquetSkill_3001(2);
    // The purchases cost 10,000 and 5,000 and left 85,000. The factor of 2 turns those 15,000 into
    // 30,000, which makes 115,000.
    EXPECT_EQ(Life().money, 115'000);
    EXPECT_EQ(Life().item_CurrentCount, 0);
}

TEST_F(MarketTest, TheBandsOfTheGoodsInStoreMoveTheMood) {
    OpenMarket();
    Buy(0, 10, "1");
    Buy(1, 10, "1");
    Offered(0).goodsPriceState = GoodsPriceState::High;
    Offered(1).goodsPriceState = Offered(2).goodsPriceState = GoodsPriceState::Low;
    Life().CalGoodsChangeMood();
    // Row 2 is Low as well but was not bought, so it adds nothing. The two goods in store give -4
    // together.
    EXPECT_EQ(GameDataController::nextYearMoodSum, 4 - 8);
}

TEST_F(MarketTest, NoTradeDuringABreakdown) {
    OpenMarket();
    Life().moodState = MoodState::Boom;
    Tap("m_ShopItems/0/btn");
    EXPECT_FALSE(Game().goodsBuy->IsVisible());
    EXPECT_TRUE(Hints().hint_UI.IsVisible());
}

TEST_F(MarketTest, RoomsAreChosenUpToTheCashBySliderAndUpToTheAssetsByTyping) {
    OpenMarket();
    Buy(0, 1000, "50");
    Tap("btnBuyRoom");
    // Typing is limited by total assets: 50,000 in cash and 50,000 in goods pay for 10 rooms at
    // 10,000. The cash alone cannot cover them, so the purchase below leaves the maximum at 100.
    Type("m_BuyPackRoom/m_Input_UI", "99");
    EXPECT_EQ(TextOf("m_BuyPackRoom/m_Input_UI"), "10");
    Tap("m_BuyPackRoom/buy_Btn");
    EXPECT_EQ(Life().item_MaxCount, 100);

    DismissPopups();
    Tap("btnBuyRoom");
    // The slider stops at what the cash allows, 50,000 / 10,000 = 5 rooms, so this purchase goes
    // through and empties the purse.
    Slide("m_BuyPackRoom/slider_UI", 99);
    Tap("m_BuyPackRoom/buy_Btn");
    EXPECT_EQ(TextOf("showPackCount_UI"), "50/105");
    EXPECT_EQ(Life().money, 0);
}

TEST_F(MarketTest, TheRoomSliderStartsAtNoneMoreAndEndsAtTheBlocksLastRoom) {
    OpenMarket();
    // From 130 the block ends at 200, which leaves 70 rooms. The cash would pay for 100 at 10,000,
    // so the block sets the limit here.
    Life().item_MaxCount = 130;
    Life().money = 1e6;
    Tap("btnBuyRoom");
    const ui::Look& knob = dynamic_cast<ui::Slider&>(*screen::FindControl("m_BuyPackRoom/slider_UI")).GetLook();
    EXPECT_EQ(knob.value, knob.from) << "the field reads 0";
    Slide("m_BuyPackRoom/slider_UI", knob.to);
    EXPECT_EQ(TextOf("m_BuyPackRoom/m_Input_UI"), "70");
}

TEST_F(MarketTest, TenRefreshesFollowTheFirstPurchaseAndEachBringsNews) {
    OpenMarket();
    EXPECT_FALSE(IsVisible("ad_Refesh"));
    Buy(0, 1000, "1");
    for (int refresh = 0; refresh < 10; ++refresh) {
        Tap("ad_Refesh");
        // The refresh is granted by a direct call after the tap, and every grant has to leave at
        // least one of the five rows outside the Normal band.
        Game().goodsShop->ad_Refesh_Ctrl.GrantRefresh();
        int unusual = 0;
        for (int row = 0; row < 5; ++row) unusual += Offered(row).goodsPriceState != GoodsPriceState::Normal;
        EXPECT_GT(unusual, 0);
        DismissPopups();
    }
    EXPECT_FALSE(IsVisible("ad_Refesh"));
}

TEST_F(MarketTest, FreeGoodsFillTheRoomOrTurnIntoMoney) {
    OpenMarket();
    // Of the 150 units 100 fit. The other 50 are dropped without payment, so the cash stays the
    // same.
    CommonSkill::AddShopItem(GoodsId::Rice, 150, false);
    EXPECT_EQ(Life().item_CurrentCount, 100);
    EXPECT_EQ(Life().money, 100'000);
    Hints().ShowHintText();
    DismissPopups();  // what found no room

    CommonSkill::AddShopItem(GoodsId::Medicine, 1, false);
    CommonSkill::AddShopItem(GoodsId::Medicine, 1, false);
    // With the store full, the two gifts of Medicine bring 4,600 in money, and their notices share
    // a single popup.
    EXPECT_EQ(Life().money, 104'600);
    Hints().ShowHintText();
    EXPECT_EQ(DismissPopups().size(), 1U);
}

TEST_F(MarketTest, AGiftTellsWhatFoundNoPlace) {
    OpenMarket();
    const struct {
        std::int64_t freeRooms;
        std::int64_t stored;
        const char* told;
    } cases[] = {{10, 5, nullptr}, {2, 2, "稻米有 3 件無處安放"}, {0, 0, "稻米有 5 件無處安放"}};
    for (const auto& c : cases) {
        // The maximum is set relative to the current count, so the stock left by the earlier cases
        // does not change the number of free rooms.
        Life().item_MaxCount = Life().item_CurrentCount + c.freeRooms;
        const std::int64_t before = Life().item_CurrentCount;
        bool lost = false;
        CommonSkill::AddShopItem(GoodsId::Rice, 5, false, [&] { lost = true; });
        EXPECT_EQ(Life().item_CurrentCount - before, c.stored);
        // The callback runs when nothing at all was stored. A partial loss, such as 3 of 5, is
        // reported in the hint alone.
        EXPECT_EQ(lost, c.stored == 0) << c.freeRooms;
        Hints().ShowHintText();
        EXPECT_EQ(Hints().hint_UI.IsVisible(), c.told != nullptr) << c.freeRooms;
        if (c.told) EXPECT_THAT(TextOf("hint_UI/text"), testing::HasSubstr(c.told));
        DismissPopups();
    }

    // A sixth kind finds no place beside five others, however many rooms are free.
    Life().m_Items.clear();
    // Clearing the list does not touch the separate counter, so both are reset by hand to stay in
    // step.
    Life().item_CurrentCount = 0;
    for (const auto& [id, good] : GameDataController::itemMidDatas) {
        if (id != GoodsId::Rice && Life().m_Items.size() < 5)
            Life().BuyItemToPackForAppointment({.data = good, .count = 1});
    }
    ASSERT_EQ(Life().m_Items.size(), 5U);
    bool lost = false;
    CommonSkill::AddShopItem(GoodsId::Rice, 5, false, [&] { lost = true; });
    EXPECT_EQ(Life().item_CurrentCount, 5);
    EXPECT_TRUE(lost);
    Hints().ShowHintText();
    EXPECT_THAT(TextOf("hint_UI/text"), testing::HasSubstr("最多存放 5 種貨物,送來的稻米有 5 件無處安放"));
}

// A skill that fails ends the spouses' step, but what the skills before it gave is not lost with it.
TEST_F(MarketTest, GoodsGivenBeforeASkillFailsAreStored) {
    OpenMarket();
    EXPECT_THROW(CommonSkill::GiveRoomsBeforeGoods([] {
                     CommonSkill::AddShopItem(GoodsId::Rice, 5, false);
                     throw std::runtime_error("a skill failed");
                 }),
                 std::runtime_error);
    EXPECT_EQ(Life().item_CurrentCount, 5);
    CommonSkill::AddShopItem(GoodsId::Rice, 1, false);  // and nothing waits any more
    // Six means that the first five were stored once, and that the gift made after the exception
    // was stored at once.
    EXPECT_EQ(Life().item_CurrentCount, 6);
}

TEST_F(MarketTest, ThePreviewsFollowHowTheAmountWasChosen) {
    OpenMarket();
    Buy(0, 1000, "3");
    Life().m_Items[0]->totalMoney = 3100;  // a loss of 33 1/3 a unit at 1,000
    Life().m_Items[0]->UpdatePerPrice();
    Tap("packItem_list/0/btn");
    EXPECT_EQ(TextOf("m_SealController/hint_UI"), "盈虧：-100 兩");
    Slide("m_SealController/amount/slider_UI", 1);
    EXPECT_EQ(TextOf("m_SealController/hint_UI"), "盈虧：-34 兩") << "floored";
    Type("m_SealController/amount/input_UI", "1");
    EXPECT_EQ(TextOf("m_SealController/hint_UI"), "盈虧：-33 兩") << "rounded";
    Type("m_SealController/amount/input_UI", "");
    EXPECT_EQ(TextOf("m_SealController/amount/input_UI"), "0");
    Tap("m_SealController/btnClose");

    Tap("btnBuyRoom");
    EXPECT_EQ(TextOf("m_BuyPackRoom/m_Hint_UI"), "拖動滑塊，選擇要添的倉位");
    Slide("m_BuyPackRoom/slider_UI", 5);
    // Going back to 0 shows a cost of 0 and not the opening prompt, which belongs to a slider that
    // has not been moved yet.
    Slide("m_BuyPackRoom/slider_UI", 0);
    EXPECT_EQ(TextOf("m_BuyPackRoom/m_Hint_UI"), "需花費 0兩");
    Type("m_BuyPackRoom/m_Input_UI", "");
    EXPECT_EQ(TextOf("m_BuyPackRoom/m_Input_UI"), "0");
}

}  // namespace
