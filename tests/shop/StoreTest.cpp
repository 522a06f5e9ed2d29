/*
 * Checks the shop's pages, from the order and prices of what they list to what a purchase changes.
 * Most tests edit the loaded table rows or the profile, open a page and tap through a purchase,
 * then compare balances and unlock flags. Changes to the rows that decide the layout of a page are
 * followed by StoreCtrl's Init, which builds the pages from them anew. The first test instead
 * loads a small table of its own.
 */
#include "family/dating/DateCtrl.h"
#include "family/spouses/FerePersonBase.h"
#include "foundation/menu/MainCtrl.h"
#include "life/hints/MainHintCtrl.h"
#include "shop/store/StoreCtrl.h"
#include "shop/store/StoreData.h"
#include "support/LifeTest.h"
#include "support/ShippedTablesTest.h"

namespace {

class StoreTest : public LifeTest {
protected:
    // Gives the loaded row itself and not a copy, so a test can set a price or a value that the
    // shop then reads. The ID must exist in the table.
    static StoreData& Row(int id) { return *StoreDataDBModel::Instance().Get(id); }
    static void Open(StoreType page) { StoreCtrl::instance->ShowItem(page); }

    // Takes a pack, and says how many diamonds came.
    double TakePack(int place) {
        // Measures the difference, so earlier diamonds do not matter. The award is closed before
        // returning, which leaves the page free for the next pack. Places count from 0: place 1 is
        // row 2002.
        const double before = Profile().diamond;
        Tap("m_StoreDiamond/" + ToText(place) + "/btnChoose");
        Tap("purchaseAward/btnOK");
        return Profile().diamond - before;
    }

    // The prices of the spouses, once round the carousel; 0 for an unlocked one.
    std::vector<int> PricesInTurn() {
        // Six steps to the right bring six cards back to the start, so a second call begins at the
        // same card. With fewer cards the first ones are read again at the end.
        std::vector<int> prices;
        for (int card = 0; card < 6; ++card) {
            prices.push_back(IsVisible("text_Price") ? std::stoi(TextOf("text_Price")) : 0);
            Tap("m_StoreUnlockFere/btnRight");
        }
        return prices;
    }
};

using ShopTable = ShippedTablesTest;

TEST_F(ShopTable, EachPageListsItsOffersInTheTablesOrder) {
    // The rows are out of order and mixed across pages on purpose: 1002 stands before 1001 and
    // must stay there, where sorting by ID would swap them.
    Ship(StoreDataDBModel::FileName, {"ID"}, {{"3002"}, {"1002"}, {"2001"}, {"1001"}, {"3001"}, {"2002"}, {"4001"}});
    StoreDataDBModel::Instance().Init();
    const auto ids = [](const auto& offers) {
        std::vector<int> order;
        for (const auto& [id, offer] : offers) order.push_back(offer->ID);
        return order;
    };
    EXPECT_EQ(ids(GameDataController::dicStoreData_talent), (std::vector{1002, 1001}));
    EXPECT_EQ(ids(GameDataController::dicStoreData_Diamond), (std::vector{2001, 2002}));
    EXPECT_EQ(ids(GameDataController::dicStoreData_Ticket), (std::vector{3002, 3001}));
}

TEST_F(StoreTest, EachPackDoublesOnceAndTheFirstBringsTheGift) {
    const double points = Profile().talentPoint;
    Open(StoreType::Diamond);
    EXPECT_EQ(TakePack(1), 600);
    // The gift cannot be closed unclaimed; the award button is the way on.
    EXPECT_FALSE(CanTap("goClose"));
    Tap("goBtnGetAward");
    EXPECT_EQ(TextOf("storeCtrl/txTalentPoint"), ToText(points + 1000));
    EXPECT_EQ(Profile().freeWatchTicket, 3);
    EXPECT_TRUE(Profile().isUnlockFirstChargeFere);
    EXPECT_FALSE(IsVisible("btnGift"));

    // Builds the page again after the first purchase. The same pack now gives 300 and not 600,
    // while the packs not yet bought still add their extra value.
    StoreCtrl::instance->Init();
    EXPECT_EQ(TakePack(1), 300);
    for (const int place : {0, 2, 3, 4, 5}) {
        const StoreData& shown = Row(2001 + place);
        EXPECT_EQ(TakePack(place), shown.getValue + shown.exGetValue);
    }
    EXPECT_FALSE(IsVisible("firstChargeAwardHint"));
    EXPECT_FALSE(IsVisible("firstCharge"));
}

TEST_F(StoreTest, TheGiftIsAdvertisedFromTheSecondLifeButCannotBeClaimedUnearned) {
    for (const int lives : {1, 2}) {
        Profile().playGameTimes = lives;
        MainCtrl::instance->UpdateUI();
        EXPECT_EQ(IsVisible("btnGift"), lives == 2);
    }
    Tap("btnGift");
    EXPECT_FALSE(CanTap("goBtnGetAward"));
    Tap("goBtnBuy");
    EXPECT_TRUE(CanTap("m_StoreDiamond/0/btnChoose"));
}

TEST_F(StoreTest, TheExactPriceIsEnoughAndOnlyTalentPointsHaveABonus) {
    const struct {
        StoreType page;
        int id;
        // A reference into the profile, so the loop can empty and read either balance in the same
        // way.
        double& balance;
        double gain;
    } cases[] = {{StoreType::Talent, 1001, Profile().talentPoint, 120},
                 {StoreType::FreeTicket, 3001, Profile().freeWatchTicket, 100}};
    for (const auto& c : cases) {
        Row(c.id).getValue = 100;
        Row(c.id).exGetValue = 20;
        // Exactly the cost, so the purchase must pass and leave 0. Both rows hold 100 and 20
        // extra, but the tickets come to 100 and the talent points to 120.
        Profile().diamond = Row(c.id).cost;
        c.balance = 0;
        Open(c.page);
        Tap("0/btnChoose");
        Tap("btnExchange");
        EXPECT_EQ(c.balance, c.gain);
        EXPECT_EQ(TextOf("main/txDiamond"), "0");
        EXPECT_EQ(TextOf("purchaseAward/textValue"), ToText(c.gain));
        Tap("purchaseAward/btnOK");
    }
}

TEST_F(StoreTest, TooFewDiamondsChangeNothingAndLeadToThePacks) {
    const double points = Profile().talentPoint;
    Profile().diamond = Row(1001).cost - 1;
    Open(StoreType::Talent);
    Tap("0/btnChoose");
    Tap("btnExchange");
    Tap("shortageHint/btnMore");
    Tap("watchADGetDiamond/btnClose");
    EXPECT_TRUE(IsVisible("m_StoreDiamond"));

    // Only that shortage offers the video.
    MainHintCtrl::instance->ShowDiamondNotEnough();
    // A plain hint takes the place of the one about diamonds before it is answered. The same
    // button must then no longer lead to the video.
    MainHintCtrl::instance->ShowHintText();
    Tap("shortageHint/btnMore");
    EXPECT_FALSE(IsVisible("watchADGetDiamond"));

    // During a life the shortage has a dialog of its own, which leads straight to the packs, both
    // from talent points and from a spouse.
    StartLife();
    Open(StoreType::Talent);
    Tap("0/btnChoose");
    Tap("btnExchange");
    Tap("diamongNotEnough/btnOK");
    Tap("tabUnlockFere");
    Tap("goUnlock");
    Tap("diamongNotEnough/btnOK");
    EXPECT_TRUE(IsVisible("m_StoreDiamond"));
    EXPECT_EQ(Profile().diamond, Row(1001).cost - 1);
    EXPECT_EQ(Profile().talentPoint, points);
    EXPECT_THAT(Profile().isUnlockFere_Store, testing::Each(false));
}

TEST_F(StoreTest, LockedSpousesComeFirstAndCheapestFirst) {
    const double prices[] = {300, 100, 200, 600, 500, 400};
    // Init must follow the new costs, because the cards are put in order from them.
    for (int i = 0; i < 6; ++i) Row(4001 + i).cost = prices[i];
    StoreCtrl::instance->Init();
    Open(StoreType::Unlock);
    EXPECT_THAT(PricesInTurn(), testing::ElementsAre(100, 200, 300, 400, 500, 600));

    // Just enough for the first card, row 4002 at 100, whose flag is the second of the six.
    Profile().diamond = 100;
    Tap("goUnlock");
    Tap("storeUnlockFereHint/btnOK");
    EXPECT_EQ(Profile().diamond, 0);
    EXPECT_THAT(Profile().isUnlockFere_Store, testing::ElementsAre(false, true, false, false, false, false));
    // The bought card keeps its place until the page is opened again; then it moves behind the
    // locked ones.
    EXPECT_EQ(PricesInTurn().front(), 0);

    Profile().fereSex = Sex::Male;
    Open(StoreType::Unlock);
    EXPECT_THAT(PricesInTurn(), testing::ElementsAre(200, 300, 400, 500, 600, 0));
    // One step left from the first card wraps round to the last, the unlocked one, which now shows
    // the male version of its spouse.
    Tap("m_StoreUnlockFere/btnLeft");
    EXPECT_EQ(TextOf("text_Name"), FerePersonDataDBModel::CopyOf(2005, Sex::Male)->GetName());
}

TEST_F(StoreTest, OnlyUnlockedSpousesTakePartInALife) {
    // Set before the life begins, so that the life starts with this spouse unlocked. The flags are
    // found by GetSaveIndex and not by the ID itself.
    Profile().isUnlockFere_Store[StoreUnlockFere::GetSaveIndex(3011)] = true;
    StartLife();
    for (const int id : {2001, 2004, 2005, 2007, 3007, 3011, 3012}) {
        EXPECT_EQ(DateCtrl::instance->GetTargetFere(id) != nullptr, id == 3011) << id;
    }
}

TEST_F(StoreTest, WhatHasNoSlotOrNoPriceIsLoggedAndLeftOut) {
    // Three errors are expected, one for each change: a place past the last of 0 to 5, an offer
    // without a spouse, and a spouse marked for sale that has no offer.
    Row(2006).index = 6;
    Row(4002).fereID = 0;
    FerePersonDataDBModel::Instance().Get(1001)->isBuy = true;
    StoreCtrl::instance->Init();
    EXPECT_EQ(TakeErrors().size(), 3u);
    Open(StoreType::Diamond);
    EXPECT_FALSE(IsVisible("m_StoreDiamond/5"));
    Open(StoreType::Unlock);
    const std::vector<int> prices = PricesInTurn();
    // Six readings of five cards end on the first card again, so the first and last prices agree.
    EXPECT_EQ(prices.front(), prices.back()) << "five cards are left";
}

}  // namespace
