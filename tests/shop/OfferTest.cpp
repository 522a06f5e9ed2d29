/*
 * Plays two money offers through their buttons and checks what the player is paid. One is opened
 * from the main screen, costs diamonds or a video and has five uses; the other appears at certain
 * ages, when CheckAppear both decides on it and shows it. Balances are written straight into the
 * shared life and profile before a tap and read back after it, so the moment at which a test sets
 * them is part of what it checks.
 */
#include <algorithm>

#include "foundation/player/Global.h"
#include "foundation/util/Util.h"
#include "seasons/DramaCtrl.h"
#include "shop/ads/ADManager.h"
#include "shop/offers/WatchADAddMoney.h"
#include "shop/offers/WatchADAddMoneyNew.h"
#include "support/LifeTest.h"

namespace {

class OfferTest : public LifeTest {
protected:
    OfferTest() {
        StartLife();
        Wait(1);
    }

    // Clears the mark of an earlier showing first, so that the answer depends on the age and the
    // scenario. A yes also leaves the offer open, which is why some callers ignore the result.
    static bool AskAtAge(int age) {
        GameDataController::year = age;
        WatchADAddMoneyNew::instance->tag_hasTrig = false;
        return WatchADAddMoneyNew::instance->CheckAppear();
    }
};

TEST_F(OfferTest, TheBenefactorGivesMoreAndAsksMoreFiveTimes) {
    // The gift is 20,000 plus 2% of what is owned, times the number of the use. Debt counts as
    // owning nothing: the second use gives 20,000 * 2 = 40,000, the third (20,000 + 20,000) * 3 =
    // 120,000.
    const struct {
        double owned, gift, price;
    } uses[] = {{1e6, 40'000, 5}, {-1e6, 40'000, 8}, {1e6, 120'000, 10}, {0, 80'000, 20}, {1e6, 200'000, 30}};
    for (const auto& use : uses) {
        Life().money = use.owned;
        // One diamond short must pay nothing and leave the offer open under the hint, since the
        // next purchase is made without opening it again.
        Profile().diamond = use.price - 1;
        Tap("btnMoneyOffer/button");
        Tap("watchADAddMoney/btnDiamond");
        EXPECT_EQ(Life().money, use.owned);
        Tap("hint_UI/btnClose");

        Profile().diamond = use.price;
        Tap("watchADAddMoney/btnDiamond");
        EXPECT_NEAR(Life().money - use.owned, use.gift, 0.01);
        EXPECT_EQ(Profile().diamond, 0);
        DismissPopups();
    }
    Tap("btnMoneyOffer/button");
    EXPECT_EQ(TextOf("hint_UI/text"), CleanHintText(Util::ToLanguageText("tx_code_watchcinamaOverTip")));
    EXPECT_FALSE(IsVisible("watchADAddMoney"));
}

TEST_F(OfferTest, TheBenefactorsSumIsWrittenInTenThousandsRoundedToATenth) {
    // 20,000 and a fiftieth of what is owned: 20,959.99… rounds up where a cut would not.
    Life().money = 48'000;
    Tap("btnMoneyOffer/button");
    EXPECT_THAT(TextOf("watchADAddMoney/txAddMoney"), testing::HasSubstr("2.1萬兩"));
    EXPECT_THAT(TextOf("watchADAddMoney/txAddMoney"), testing::HasSubstr("（20000兩，另加總資產的2%）"));
    EXPECT_EQ(TextOf("watchADAddMoney/txContent_Count"), "(5/5)");

    Profile().diamond = 5;
    Tap("watchADAddMoney/btnDiamond");
    EXPECT_THAT(TextOf("hint_UI/text"), testing::HasSubstr("2.1萬兩"));
    const auto count = std::ranges::find(WatchADAddMoney::instance->Children(), "txContent_Count", &ui::Node::Name);
    EXPECT_EQ(dynamic_cast<ui::Text&>(**count).GetText(), "(4/5)") << "a use by diamonds counts at once";
}

TEST_F(OfferTest, AVideoPaysWholeTaelsOfWhatIsOwnedWhenItEndsAndLeavesNoStaleOffer) {
    Tap("btnMoneyOffer/button");
    Tap("watchADAddMoney/btnAD");
    WatchADAddMoney::instance->ShowMsg();
    // The money changes while the video runs, so the 2% must be taken at its end: 20,000.6 of
    // 1,000,030, paid as 20,001.
    Life().money = 1'000'030;
    Wait(ShadowPlay::kSeconds + 0.5);
    EXPECT_EQ(Life().money, 1'000'030 + 20'000 + 20'001);
    EXPECT_EQ(GameDataController::surplusAddMoney, 4);
    EXPECT_FALSE(IsVisible("watchADAddMoney"));
}

TEST_F(OfferTest, TheAgeOfferComesOnceAtFourAgesUnlessTheScenarioForbidsIt) {
    std::vector<int> ages;
    for (int age = 10; age <= 70; ++age) {
        if (AskAtAge(age)) ages.push_back(age);
        // Asking again without clearing the mark must give no, whether the offer has just come or
        // the age is a wrong one.
        EXPECT_FALSE(WatchADAddMoneyNew::instance->CheckAppear());
    }
    EXPECT_THAT(ages, testing::ElementsAre(20, 30, 40, 50));

    Game().dramaCtrl->tag_s3_ignoreAgeMoney = true;
    EXPECT_FALSE(AskAtAge(30));
    Game().dramaCtrl->tag_s3_ignoreAgeMoney = false;
    // The mark is not cleared here: a refusal by the scenario must not use up the offer for that
    // age.
    EXPECT_TRUE(WatchADAddMoneyNew::instance->CheckAppear());
}

TEST_F(OfferTest, TheAgeOfferPaysTheSumItShowedForAVideoATicketOrInTheFirstLifeNothing) {
    // A single ticket serves the three rounds. The video round must leave it for the second, and
    // in the last its button cannot be tapped.
    Profile().freeWatchTicket = 1;
    for (const std::string button : {"btnAD", "objBtn_FreeTicket", "objBtnNoAD"}) {
        Global::tag_firstRound = button == "objBtnNoAD";
        Life().money = 1e6;
        AskAtAge(30);
        EXPECT_EQ(CanTap("objBtnNoAD"), Global::tag_firstRound);
        EXPECT_TRUE(CanTap("watchADAddMoneyNew/btnAD"));
        EXPECT_NE(CanTap("objBtn_FreeTicket"), Global::tag_firstRound);
        // Emptied after the offer is shown; a sum worked out again at payment would come out
        // different from the one promised.
        Life().money = 0;
        Tap("watchADAddMoneyNew/" + button);
        Wait(ShadowPlay::kSeconds + 0.5);
        EXPECT_NEAR(Life().money, 160'000, 0.01) << button;
        DismissPopups();
    }
    EXPECT_EQ(Profile().freeWatchTicket, 0);
}

TEST_F(OfferTest, TheShopBringsBackOnlyTheOfferThatLedToIt) {
    const double cash = Life().money;
    AskAtAge(20);
    Tap("objBtn_FreeTicket");
    Tap("notEnoughFreeTicketHint/btnStore");
    EXPECT_FALSE(IsVisible("watchADAddMoneyNew"));
    Tap("storeCtrl/btnClose");
    Tap("watchADAddMoneyNew/btnDecline");
    EXPECT_EQ(Life().money, cash);

    // Opened from the main screen this time, so closing the shop must not bring back the offer
    // declined above.
    Tap("hud/btnStore/button");
    Tap("storeCtrl/btnClose");
    EXPECT_FALSE(IsVisible("watchADAddMoneyNew"));
}

}  // namespace
