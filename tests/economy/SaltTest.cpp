/*
 * Tests the salt fields: price and mishap tables, deals, harvests, closures and what the page
 * shows. The work is done on the first field of the market, which Buy() acquires through the
 * dialogs. Income() gives one year's harvest and NextYear() moves the market on, so both are
 * called where a seal has to run out. Forced draws or a risk of 200 bring the mishaps about.
 */
#include "economy/salt/BBCController.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "seasons/DramaCtrl.h"
#include "support/LifeTest.h"

namespace {

class SaltTest : public LifeTest {
protected:
    SaltTest() {
        StartLife();
        // Off here, because this static flag spares the field every second strike, as the test of
        // the eased life shows.
        GameDataController::tag_warm = false;
        Life().money = 1e10;
        Game().ShowPage(TabType_Normal::Club);
    }

    static BBC_SalinaCtrl& Market() { return *Game().bbc_salinaCtrl; }
    static BBC_Salina& Tile() { return *Market().GetList()[0]; }
    static SalinaData& Field() { return Tile().GetData(); }

    // Returns what it cost.
    double Buy(const std::string& button = "buy_Obj") {
        const double before = Life().money;
        Tap("salina_Detail/" + button);
        Tap("m_Deal/buyButton");
        DismissPopups();
        return before - Life().money;
    }

    // The draw that picks the first mishap of that length.
    static double MishapOf(int years) {
        // Adds up the weights of the rows in front: if rows of weight 5 and 10 come before the
        // match, the draw is 15. If no row has that length, the sum of the whole table comes back.
        int draw = 0;
        for (const SalinaEvent& event : SalinaEventDBModel::Instance().GetList()) {
            if (event.year == years) break;
            draw += event.event_K;
        }
        return draw;
    }

    // A year in which the first draw threatens the field; returns the income.
    static double ThreatenedYear(int mishapYears) {
        // Set anew for each threatened year, since a field comes out of a seal in state_01.
        Field().ChangeState(SalinaExploitStats::state_05);
        Random::Force({0, MishapOf(mishapYears)});
        return Tile().Income(Life(), Market().GetSalinaPrice());
    }
};

TEST_F(SaltTest, TheTablesKeepThePricePositiveAndEveryDrawFindsAMishap) {
    int price = SalinaConfigData::Get().P_money;
    for (int year = 0; year < 100; ++year) {
        Random::Force({-1e6, -1e6});
        price = SalinaConfigData::Get().NextYearPrice(price);
    }
    EXPECT_GT(price, 0);
    // A draw at the high end must still fall within the summed weights of the table.
    Random::Force({99});
    EXPECT_TRUE(Field().SwitchRiskEvent(false));
}

TEST_F(SaltTest, AFieldIsBoughtAtItsValueAndBoughtBackAtHalfMore) {
    const double value = static_cast<double>(Field().coalMine_value);
    const double assets = Life().GetTotalMoney();
    EXPECT_EQ(Buy(), value);
    EXPECT_EQ(Life().GetTotalMoney(), assets);
    Tap("salina_Detail/sale_Obj");
    Tap("m_Deal/saleButton");
    // The sale repays the price in full, so the cash is back at 1e10. The higher price applies to
    // the next purchase.
    EXPECT_EQ(Life().money, 1e10);
    EXPECT_NEAR(Buy(), 1.5 * value, 0.5);
}

TEST_F(SaltTest, TooLittleCashBuysNothing) {
    Life().money = static_cast<double>(Field().coalMine_value) - 1;
    EXPECT_EQ(Buy(), 0);
    EXPECT_EQ(Market().GetOwnCount(), 0);
}

TEST_F(SaltTest, AFieldYieldsExactlyItsReservesAndIsThenWorthless) {
    Buy();
    Tap("salina_Detail/state_05_button");
    EXPECT_EQ(Field().GetEstimate(1).costYear, 4);
    double yield = 0;
    // Six years are more than the estimate of four, so the sum shows that harvests stop at the
    // reserves. A price of 1 makes the income equal the amount, and skipping the check keeps
    // mishaps out.
    for (int year = 0; year < 6; ++year) {
        Tile().SkipNextCheck();
        yield += Tile().Income(Life(), 1);
    }
    Market().NextYear();
    EXPECT_EQ(yield, static_cast<double>(Field().reserves));
    EXPECT_EQ(GameDataController::Instance().collectSalina, 1);
    EXPECT_EQ(Market().GetTotalMoney(), 0);
}

TEST_F(SaltTest, OnlyTheFirstCheckSparesAModerateSpeed) {
    Buy();
    Field().risk = 200;
    EXPECT_GT(Tile().Income(Life(), 1), 0);
    EXPECT_EQ(Tile().Income(Life(), 1), 0);
}

TEST_F(SaltTest, ASealOfTwoYearsCostsThreeHarvests) {
    Buy();
    EXPECT_EQ(ThreatenedYear(2), 0);
    // The year of the strike and two sealed years make three empty harvests; the third NextYear()
    // lifts the seal.
    for (int year = 0; year < 2; ++year) {
        Market().NextYear();
        EXPECT_EQ(Tile().Income(Life(), 1), 0);
        EXPECT_FALSE(CanTap("salina_Detail/state_03_button"));
    }
    Market().NextYear();
    EXPECT_EQ(Field().m_state, SalinaStats::normal);
    EXPECT_EQ(Field().m_SalinaExploitStats, SalinaExploitStats::state_01);
}

TEST_F(SaltTest, AnEasedLifeIsSparedEverySecondStrike) {
    GameDataController::tag_warm = true;
    Buy();
    EXPECT_EQ(ThreatenedYear(0), 0);
    Market().NextYear();
    EXPECT_GT(ThreatenedYear(0), 0);
    EXPECT_EQ(ThreatenedYear(0), 0);
}

TEST_F(SaltTest, AClosedFieldOffersNothingUntilABanquetReopensIt) {
    Buy();
    EXPECT_FALSE(Tile().BanquetSkill_3003());
    ThreatenedYear(SalinaEvent::kForGood);
    Market().NextYear();
    EXPECT_EQ(Field().coalMine_value, 0);
    EXPECT_FALSE(CanTap("salina_Detail/sale_Obj") || CanTap("salina_Detail/buy_Obj_drama_s3"));
    EXPECT_TRUE(Tile().BanquetSkill_3003());

    Field().risk = 200;
    // Covers two checks, so the risk of 200 strikes at the third.
    Tile().BanquetSkill_5004(2);
    EXPECT_GT(Tile().Income(Life(), 1), 0);
    EXPECT_GT(Tile().Income(Life(), 1), 0);
    EXPECT_EQ(Tile().Income(Life(), 1), 0);
}

TEST_F(SaltTest, WhereFieldsCannotBeSoldAClosedOneIsBoughtBackDearer) {
    Game().dramaCtrl->tag_s3_banSealSalina = true;
    const double value = Buy();
    EXPECT_FALSE(CanTap("salina_Detail/sale_Obj"));
    ThreatenedYear(SalinaEvent::kForGood);
    Market().NextYear();
    EXPECT_EQ(Market().GetTotalMoney(), 0);

    Tap("m_SalinaList/1/btn");
    // Buying back is offered for the closed field, not for a neighbour that was never owned.
    EXPECT_FALSE(CanTap("salina_Detail/buy_Obj_drama_s3"));
    Tap("m_SalinaList/0/btn");
    EXPECT_NEAR(Buy("buy_Obj_drama_s3"), 1.2 * value, 0.5);
}

TEST_F(SaltTest, ThePageOpensUnderARollingSheetThatLeavesTheMarketUsable) {
    // The fixture has already opened this page, so the test leaves and returns to start the sheet
    // anew. The sheet covers introduce_btn at first, frees it by 0.4 seconds and is gone by 0.8.
    Game().ShowPage(TabType_Normal::Bank);
    Game().ShowPage(TabType_Normal::Club);
    EXPECT_TRUE(IsVisible("bbc_Ctrl/bbcAni"));
    EXPECT_FALSE(CanTap("introduce_btn"));
    EXPECT_TRUE(CanTap("m_SalinaList/1/btn"));
    Wait(0.4);
    EXPECT_TRUE(CanTap("introduce_btn"));
    Wait(0.4);
    EXPECT_FALSE(IsVisible("bbc_Ctrl/bbcAni"));
}

TEST_F(SaltTest, OnlyAWorkedFieldTellsItsRisksAndTheDealWritesEveryTael) {
    EXPECT_FALSE(IsVisible("salina_Detail/risk_text") || IsVisible("salina_Detail/desc_Object"));
    Tap("salina_Detail/buy_Obj");
    EXPECT_THAT(TextOf("m_Deal/HintText"), testing::HasSubstr(ToText(Field().coalMine_value, "N0") + "兩"));
    Tap("m_Deal/buyButton");
    DismissPopups();
    EXPECT_TRUE(IsVisible("salina_Detail/risk_text") && IsVisible("salina_Detail/riskState_text"));
    EXPECT_TRUE(IsVisible("salina_Detail/desc_Object"));

    ThreatenedYear(2);
    Market().NextYear();
    // Stops the test if no seal came about, as the hidden texts would then say nothing about a
    // banned field.
    ASSERT_EQ(Field().m_state, SalinaStats::banned);
    EXPECT_FALSE(IsVisible("salina_Detail/risk_text") || IsVisible("salina_Detail/desc_Object"));
}

TEST_F(SaltTest, NamesStayDistinctWithinALifeAfterAllHaveBeenUsed) {
    // Sixty lives draw on the same stock of names; a name may return in a later life, but not
    // twice in one.
    for (int life = 0; life < 60; ++life) {
        Market().Init();
        std::set<std::string> names;
        for (const BBC_Salina* tile : Market().GetList()) names.insert(tile->GetData().name);
        ASSERT_EQ(names.size(), Market().GetList().size());
    }
}

}  // namespace
