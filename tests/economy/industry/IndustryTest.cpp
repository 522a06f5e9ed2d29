/*
 * Tests the business map: yearly returns, deficits and closures, land, the chooser, upgrades,
 * downgrades and the offer at level five. Shop() supplies a business with round numbers, and
 * Roll() forces its return for one year and reports the cash it paid. A loss stays in the business
 * as a negative cur_Incom instead of being taken from the cash. Direct calls set up a state, while
 * taps check what the dialogs allow.
 */
#include "economy/industry/IndustryCtrl.h"
#include "engine/Random.h"
#include "foundation/player/Global.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "support/LifeTest.h"
#include "support/Screen.h"

namespace {

// The rates are sums of powers of two, so products with the price of 100,000 are exact and fit
// EXPECT_EQ: 0.125 gives 12,500. The deficit limit stop_K is half the price, and levelMax_Round
// allows two upgrades a year.
IndustryData Shop() {
    IndustryData shop{.name = "tx_industry_1010",
                      .price = 100'000,
                      .income_min = -0.75,
                      .income_max = 0.5,
                      .stop_K = 0.5,
                      .sale_K = 0.25,
                      .levelMax_Round = 2,
                      .level_Max = 10,
                      .iconPath = "industry_1010",
                      .build_iconPath = "industry_site",
                      .open_iconPath = "industry_1010"};
    shop.ID = 1010;
    return shop;
}

class IndustryTest : public LifeTest {
protected:
    IndustryTest() {
        StartLife();
        // Past the first turn, which would pay the best return whatever is forced.
        GameDataController::year = 20;
        Game().ShowPage(TabType_Normal::Company);
    }

    static IndustryCtrl& Map() { return *Game().industryCtrl; }
    // As a claimed reward of the port does.
    static void OpenKind(int ID) { IndustryDataDBModel::Instance().Get(ID)->tag_show = true; }
    static Industry_Type_pf& Plot() { return *IndustryCtrl::GetIndustryList().at(0); }

    // What a year with that return pays.
    static double Roll(double rate) {
        const double before = Life().money;
        Random::Force({rate});
        Map().NextYear();
        return Life().money - before;
    }

    // Goes through the dialog, so it needs the cash and counts against the yearly limit, unlike a
    // direct UpLevel(false).
    void Upgrade() {
        Tap("tf_Content/0/up_Obj");
        Tap("m_Industry_UpLevel/up_Button");
    }
};

TEST_F(IndustryTest, ALossIsCarriedUntilProfitsHavePaidItOff) {
    Plot().BuildIndustry(Shop());
    EXPECT_EQ(Roll(-0.0625), 0);
    EXPECT_EQ(Life().GetTotalMoney(), 93'750);
    // The deficit shrinks from 6,250 to 3,125; the next profit of 12,500 clears it and pays out
    // the remaining 9,375.
    EXPECT_EQ(Roll(0.03125), 0);
    EXPECT_EQ(Roll(0.125), 9375);
    EXPECT_EQ(Plot().GetData()->cur_Incom, 0);
}

TEST_F(IndustryTest, TheFirstTurnPaysTheBestReturnAndAnEasedLifeSkipsTheWorst) {
    Plot().BuildIndustry(Shop());
    GameDataController::tag_warm = true;
    // An eased life discards the first draw, -0.6, and takes the second.
    Random::Force({-0.6, 0.25});
    EXPECT_EQ(Plot().GetData()->GetIncome(false), 25'000);

    GameDataController::year = Player::initAge + 1;
    Life().industryIncomeMul_talent = 0.25;
    // In the first turn the return is income_max, 0.5, and the talent's 0.25 is not added to it.
    EXPECT_EQ(Plot().GetData()->GetIncome(false), 50'000);
}

TEST_F(IndustryTest, TalentsAddToTheReturnAndSkillsMultiplyTheIncome) {
    IndustryData farm = Shop();
    farm.industryType = ChildPropertyType::Farmer;
    Plot().BuildIndustry(farm);
    Life().industryIncomeMul_talent = 0.125;
    Life().adjHouse_1011 = 0.5;
    Life().adjFere_3010 = 0.25;
    // The return is 0.125 + 0.125, or 25,000. The two skills are summed before they multiply: 1 +
    // 0.5 + 0.25 gives 43,750.
    EXPECT_EQ(Roll(0.125), 43'750);
    EXPECT_EQ(Hints().IncomeHintList.back().income, 43'750);
}

TEST_F(IndustryTest, ABankruptBusinessPaysBackAShareOfItsValue) {
    Plot().BuildIndustry(Shop());
    Life().industryCloseReturnRate = 25;
    // A deficit of exactly half the price is still borne. The next loss makes it 62,500, and the
    // closure pays sale_K plus the 25 percent, half of 100,000.
    EXPECT_EQ(Roll(-0.5), 0);
    EXPECT_EQ(Roll(-0.125), 50'000);
    EXPECT_EQ(Plot().state, IndustryState::None);
    EXPECT_EQ(GameDataController::Instance().industryBreakUpTime, 1);
}

TEST_F(IndustryTest, ABeginnerIsSparedClosureForTenYears) {
    Plot().BuildIndustry(Shop());
    Map().ifNeddProtect = true;
    for (int year = 1; year <= 11; ++year) {
        // Cleared so that each year's loss of 75,000 exceeds the limit by itself. Protection is
        // then all that keeps the business open, up to year 10.
        Plot().GetData()->cur_Incom = 0;
        Roll(-0.75);
        ASSERT_EQ(Plot().state == IndustryState::Open, year <= 10) << year;
    }
}

TEST_F(IndustryTest, ABusinessEarnsOnlyAfterItsBuildTime) {
    IndustryData slow = Shop();
    slow.buildTime = 2;
    // Equal bounds take chance out of the return, so no draw is forced.
    slow.income_min = slow.income_max;
    Plot().BuildIndustry(slow);
    Map().NextYear();
    Map().NextYear();
    EXPECT_EQ(Life().money, 0);
    Map().NextYear();
    EXPECT_EQ(Life().money, 50'000);
}

TEST_F(IndustryTest, LandCostsItsDiscountedRowUntilNoneIsLeft) {
    // With all kinds open, the number of land rows is the limit that is reached, not the number of
    // kinds.
    for (const IndustryData& kind : IndustryDataDBModel::Instance().GetList()) OpenKind(kind.ID);
    Life().discount_BuyLand_talent = 0.25;
    Map().UpdateLandUI();
    // A quarter off a row of 20,000 leaves 15,000, so this is one short.
    Life().money = 14'999;
    Tap("unlock_btn");
    EXPECT_FALSE(CanTap("m_BuyLand_ctrl/btnBuy"));
    Tap("m_BuyLand_ctrl/btnClose");

    Life().money = 15'000;
    Tap("unlock_btn");
    Tap("m_BuyLand_ctrl/btnBuy");
    EXPECT_EQ(Life().money, 0);

    const std::size_t most = LandCostDBModel::Instance().GetList().size();
    // More tries than there are rows left; the surplus ones must add no plot.
    for (std::size_t attempt = 0; attempt < most; ++attempt) Map().BuyOneLand(0);
    Map().UpdateLandUI();
    EXPECT_EQ(IndustryCtrl::GetIndustryList().size(), most);
    EXPECT_EQ(Map().tf_Content.Size(), most);
}

TEST_F(IndustryTest, NoPlotIsSoldOnceEveryKindThatMayBeBuiltHasOne) {
    const std::vector<IndustryData>& kinds = IndustryDataDBModel::Instance().GetList();
    const auto open = static_cast<std::size_t>(std::ranges::count_if(kinds, &IndustryData::tag_show));
    const auto locked = std::ranges::find(kinds, false, &IndustryData::tag_show);
    ASSERT_NE(locked, kinds.end());
    Life().money = 1e12;
    const auto plots = [] { return IndustryCtrl::GetIndustryList().size(); };
    const auto refused = [&](std::size_t expected) {
        const double cash = Life().money;
        Hints().hint_UI.SetActive(false);
        Map().BuyOneLand(1000);
        EXPECT_EQ(plots(), expected);
        EXPECT_EQ(Life().money, cash);
        EXPECT_EQ(TextOf("hint_UI/text"), Util::ToLanguageText("tx_code_noKindForLand"));
    };

    while (plots() < open) Map().BuyOneLand(0);
    refused(open);
    // A business on one of the plots leaves as many kinds to build as there are empty plots.
    Plot().BuildIndustry(*std::ranges::find(kinds, true, &IndustryData::tag_show));
    refused(open);

    OpenKind(locked->ID);
    Map().BuyOneLand(0);
    EXPECT_EQ(plots(), open + 1);
}

// Whatever his cash, the player learns first that the plot could hold nothing, and is asked for no money.
TEST_F(IndustryTest, APlotThatNothingCouldUseIsRefusedBeforeItsPriceIsNamed) {
    const auto greyed = [this] {
        Frames();
        return dynamic_cast<ui::Widget&>(*screen::FindVisible("unlock_btn")).GetLook().grey;
    };
    // The loop stops one short of the number of open kinds, so one plot can still be sold and the
    // button is not grey.
    const auto open = std::ranges::count_if(IndustryDataDBModel::Instance().GetList(), &IndustryData::tag_show);
    while (std::ssize(IndustryCtrl::GetIndustryList()) < open - 1) Map().BuyOneLand(0);
    Map().UpdateLandUI();
    Life().money = 1e12;
    EXPECT_FALSE(greyed());
    Map().BuyOneLand(0);
    Map().UpdateLandUI();
    DismissPopups();
    // An empty and a full purse must get the same answer, in the dialog and from BuyOneLand(), so
    // the missing kind is checked before the price.
    for (const double cash : {0.0, 1e12}) {
        Life().money = cash;
        EXPECT_TRUE(greyed()) << cash;
        Tap("unlock_btn");
        EXPECT_EQ(TextOf("m_BuyLand_ctrl/txContent"), Util::ToLanguageText("tx_code_noKindForLand")) << cash;
        EXPECT_FALSE(CanTap("m_BuyLand_ctrl/btnBuy")) << cash;
        Tap("m_BuyLand_ctrl/btnClose");

        Map().BuyOneLand(1000);
        EXPECT_EQ(TextOf("hint_UI/text"), Util::ToLanguageText("tx_code_noKindForLand")) << cash;
        EXPECT_EQ(Life().money, cash);
        Tap("hint_UI/btnClose");
    }
}

TEST_F(IndustryTest, TheChooserRefusesLockedKindsAndThoseThatStand) {
    Map().BuyOneLand(0);
    Tap("tf_Content/0/btnChoose");
    Tap("m_Choose_Item/11/choose_Btn");
    // A locked kind can be tapped but does not become the choice.
    EXPECT_FALSE(IsVisible("hasChoose_Obj"));
    Hints().hint_UI.SetActive(false);
    Tap("m_Choose_Item/0/choose_Btn");
    Tap("m_Choose_ctrl/btnBuild");
    EXPECT_EQ(Life().money, 60'000);

    Tap("tf_Content/1/btnChoose");
    EXPECT_FALSE(CanTap("m_Choose_Item/0/choose_Btn"));
    Tap("m_Choose_Item/1/choose_Btn");
    Tap("m_Choose_ctrl/btnBuild");
    EXPECT_EQ(IndustryCtrl::GetBuildingCount(), 1);

    DismissPopups();
    // Selling the business frees its kind, which the other plot may then choose.
    Plot().SaleIndustry();
    Tap("tf_Content/1/btnChoose");
    EXPECT_TRUE(CanTap("m_Choose_Item/0/choose_Btn"));
}

TEST_F(IndustryTest, UpgradesStopAtTheYearsLimitWhichThePortRaises) {
    Life().money = 800'000;
    Plot().BuildIndustry(Shop());
    Upgrade();
    Upgrade();
    // Two upgrades are this year's limit, so the dialog stays shut until the extra one is granted
    // below.
    Tap("tf_Content/0/up_Obj");
    EXPECT_FALSE(Map().m_Industry_UpLevel.IsVisible());

    DismissPopups();
    Global::industryYearUp_ext = 1;
    Upgrade();
    // The value is the price and three upgrades together, 100,000 + 600,000; paid out of 800,000,
    // it leaves 100,000.
    EXPECT_EQ(Plot().GetData()->cur_Value, 700'000);
    EXPECT_EQ(Life().money, 100'000);
}

TEST_F(IndustryTest, AnUpgradeThatTheCashCannotPayIsRefusedWithItsCostOrAtTheButtonAsShortOfCash) {
    Plot().BuildIndustry(Shop());
    Life().money = 0;
    Tap("tf_Content/0/up_Obj");
    EXPECT_FALSE(Map().m_Industry_UpLevel.IsVisible());
    const double cost = Plot().GetData()->GetUpCost();
    EXPECT_EQ(TextOf("hint_UI/text"),
              Util::ToLanguageText("tx_code_UpCostTip", NumConverFunTool::UnitConverM(cost, 1e4, 1e4)));
    Tap("hint_UI/btnClose");

    const int level = Plot().GetData()->cur_level;
    // Enough cash to open the dialog, then one less while it is open: the button checks again and
    // has its own text.
    Life().money = cost;
    Tap("tf_Content/0/up_Obj");
    Life().money = cost - 1;
    Tap("m_Industry_UpLevel/up_Button");
    EXPECT_EQ(TextOf("hint_UI/text"), Util::ToLanguageText("tx_code_NotEnoughMoney_tip"));
    EXPECT_EQ(Plot().GetData()->cur_level, level);
}

TEST_F(IndustryTest, ATopUpIsLimitedByTheCashAndADowngradePaysTheDeficitFirst) {
    Plot().BuildIndustry(Shop());
    Plot().UpLevel(false);
    // A quarter of the level 2 value of 200,000, so the deficit is 50,000.
    Roll(-0.25);
    Life().money = 10'000;
    Tap("tf_Content/0/btnDetail");
    Tap("btnSup");
    // Asks for 50,000, but just the 10,000 in cash goes in and 40,000 stays owed.
    Slide("sup_slider", 50'000);
    Tap("sup_Button");
    EXPECT_EQ(Life().money, 0);
    EXPECT_EQ(Plot().GetData()->cur_Incom, -40'000);

    Tap("industryDetail/btnSeal");
    Tap("down_Button");
    // The level returns 100,000, of which 40,000 pays off the deficit. The last level then brings
    // its full 100,000 and the dialog closes.
    EXPECT_EQ(Life().money, 60'000);
    Tap("industryDetail/btnSeal");
    Tap("down_Button");
    EXPECT_EQ(Life().money, 160'000);
    EXPECT_FALSE(Map().industryDetail.IsVisible());
}

TEST_F(IndustryTest, ABreakdownForbidsSellingTheLastLevelButNotADowngrade) {
    Plot().BuildIndustry(Shop());
    Plot().UpLevel(false);
    Life().moodState = MoodState::Boom;
    Tap("tf_Content/0/btnDetail");
    Tap("industryDetail/btnSeal");
    Tap("down_Button");
    EXPECT_EQ(Plot().GetData()->cur_level, 1);

    // At level 1 both buttons would sell the business, so both are refused and the dialog stays
    // open; btnClose shuts it for the next pass.
    for (const char* button : {"down_Button", "sale_Button"}) {
        Tap("industryDetail/btnSeal");
        Tap(button);
        EXPECT_EQ(TextOf("hint_UI/text"), Util::ToLanguageText("tx_code_isIllTip", Life().moodRecoverTime)) << button;
        EXPECT_EQ(Plot().state, IndustryState::Open) << button;
        Tap("hint_UI/btnClose");
        EXPECT_TRUE(IsVisible("down_Button")) << button;
        Tap("m_Industry_DownLevel/btnClose");
    }
}

TEST_F(IndustryTest, LevelFiveBringsOneOfferOfThisYearsIncome) {
    Life().money = 1e6;
    Plot().BuildIndustry(Shop());
    // Direct upgrades pass the limit of two a year and reach level 4, where the value is 700,000.
    for (int level = 1; level < 4; ++level) Plot().UpLevel(false);
    Roll(0.25);
    EXPECT_FALSE(IsVisible("btnADIndustry"));
    Upgrade();
    Wait(2);
    DismissPopups();
    Tap("btnADIndustry");

    const double before = Life().money;
    Map().industryADAsk.RewardAD();
    // The offer pays the year's income once more: 0.25 of the 700,000 at level 4, though the
    // business has reached level 5 since.
    EXPECT_EQ(Life().money - before, 175'000);
    DismissPopups();
    Tap("btnADIndustry");
    EXPECT_FALSE(Map().industryADAsk.IsVisible());

    Plot().SaleIndustry();
    Map().NextYear();
    // With no business left, the yearly sum starts again from zero and does not keep the old
    // income.
    EXPECT_EQ(Map().yearIncome, 0);
}

}  // namespace
