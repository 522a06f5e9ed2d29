/*
 * Tests the bank's deposit and risk formulas on their own, then founding, yearly income, storms
 * and sales on the bank page. The storm and sale tests begin with FoundWithDeposits(). PlayYear()
 * then forces the draws of one year, and taps answer the question that a storm raises. The
 * starting reputation of 3000 is the base of the reputation sums.
 */
#include "economy/bank/BankCtrl.h"
#include "engine/Random.h"
#include "family/banquet/BanquetCtrl.h"
#include "seasons/DramaCtrl.h"
#include "support/LifeTest.h"

namespace {

// As the first draw of a year, 99 leaves the bank alone and 0 sets off a storm, unless one was
// paid for the year before.
constexpr double kNoStorm = 99;
constexpr double kStorm = 0;

class BankTest : public LifeTest {
protected:
    BankTest() {
        StartLife();
        GameDataController::tag_warm = false;
        Life().money = 1e10;
        Life().SetReputationToTarget(3000);
        Game().ShowPage(TabType_Normal::Bank);
    }

    static BankArea_Main& Bank() { return Game().bankCtrl->bankArea_Main; }

    // The main bank and one branch, which has had a year to gather deposits.
    static void FoundWithDeposits() {
        Bank().Build();
        Bank().listArea[0].Build(true);
        PlayYear({kNoStorm});
    }

    // Returns the change of the cash.
    static double PlayYear(std::initializer_list<double> draws) {
        const double before = Life().money;
        Game().m_BanquetCtrl->tag_allowShowLvUpHintAtOnce = false;  // as in a turn
        Random::Force(draws);
        Bank().NextYear();
        return Life().money - before;
    }
};

TEST(BankRules, DepositsDriftTowardsAMarketThatReputationWidens) {
    const BankData district{.asset_init = 100, .rate_up = 100, .rate_changeUp = 10};
    // At a reputation of 5000 the market is 2 * 105e8 = 210e8, and deposits cover a tenth of the
    // gap: 0 becomes 21e8. At a reputation of 0 it is 100e8, so 200e8 falls by 10e8 to 190e8.
    EXPECT_DOUBLE_EQ(district.NextDeposits(0, 5000, 1), 2 * 105e8 * 0.1);
    EXPECT_DOUBLE_EQ(district.NextDeposits(200e8, 0, 1), 190e8);
    EXPECT_DOUBLE_EQ(district.NextDeposits(7e8, -6000, 1.2), 7e8);
}

TEST(BankRules, AManagerSwaysTheRiskWithinItsRange) {
    // A second argument of 1 lowers the risk and -1 raises it; the results for 3 and 90 stop at
    // the limits of 2 and 100.
    EXPECT_FLOAT_EQ(BankArea_Main::ManagedRisk(20, 1), 8);
    EXPECT_FLOAT_EQ(BankArea_Main::ManagedRisk(3, 1), 2);
    EXPECT_FLOAT_EQ(BankArea_Main::ManagedRisk(90, -1), 100);
}

TEST_F(BankTest, FoundingNeedsReputationAndCash) {
    const double cost = Bank().GetData().BuildCost();
    struct Case {
        int reputation;
        double cash;
        BankState outcome;
    };
    // The first two cases each miss one condition by 1, and the last meets both exactly. Assets
    // stay equal even then, because the price paid comes back as the bank's value.
    for (const Case& attempt : {Case{999, cost, BankState::WaitBuild}, Case{1000, cost - 1, BankState::WaitBuild},
                                Case{1000, cost, BankState::Builded}}) {
        Life().SetReputationToTarget(attempt.reputation);
        Life().money = attempt.cash;
        const double assets = Life().GetTotalMoney();
        Tap("bankArea_Main/btnBuild");
        Tap("bankBuildMainBank/btnBuild");
        EXPECT_EQ(Bank().state, attempt.outcome);
        EXPECT_EQ(Life().GetTotalMoney(), assets);
        DismissPopups();
    }
    EXPECT_EQ(Life().money, 0);
}

TEST_F(BankTest, ACalmYearPaysInterestLessUpkeep) {
    FoundWithDeposits();
    Life().adjFere_3011 = 0.5;
    // Read before the year, since interest is due on the old deposits and the year then raises
    // them.
    const double deposits = Bank().Suck();
    EXPECT_NEAR(PlayYear({kNoStorm}), deposits * 0.006 * 1.5 - Bank().allManageCost, 1);
    EXPECT_GT(Bank().Suck(), deposits);
    EXPECT_DOUBLE_EQ(Life().bankSeal, Bank().Suck());
}

TEST_F(BankTest, PayingAStormKeepsTheBankAndTheNextYearIsSafe) {
    FoundWithDeposits();
    const double deposits = Bank().Suck();
    // The second draw is the share withdrawn, in percent: 2 leaves 98% of the deposits to earn
    // interest.
    PlayYear({kStorm, 2});
    // Taken after the year but before the answer, because the interest and the loss of a storm
    // year are settled by btnYes.
    const double cash = Life().money;
    Hints().ShowHintText();
    Tap("bankRiskAsk/btnYes");
    EXPECT_NEAR(Life().money - cash, (0.98 * 0.006 - 0.02) * deposits, 1);
    EXPECT_EQ(Life().GetReputation(), 2800);

    // The same draw does nothing in the year after a paid storm and strikes again one year later.
    EXPECT_GT(PlayYear({kStorm}), 0);
    PlayYear({kStorm});
    EXPECT_TRUE(Bank().tag_breakUpWarning);
}

TEST_F(BankTest, RefusingAStormBreaksTheBankUp) {
    FoundWithDeposits();
    const double cash = Life().money;
    PlayYear({kStorm});
    Hints().ShowHintText();
    Tap("bankRiskAsk/btnNo");
    EXPECT_EQ(Life().money, cash);
    EXPECT_EQ(Life().GetReputation(), 1000);
    EXPECT_EQ(Bank().Suck() + Bank().allBuildCost + Bank().allManageCost, 0);
    EXPECT_EQ(GameDataController::Instance().bankBreakUpTime, 1);
}

TEST_F(BankTest, ADeficitBeyondTheOtherAssetsBreaksItUpUnasked) {
    FoundWithDeposits();
    Life().money = 0;
    Game().dramaCtrl->tag_s3_showSpecialHint = true;
    // With no cash the bank falls within NextYear() itself, before any question. The scenario then
    // adds 6000 after the loss of 2000, which makes 7000.
    PlayYear({kStorm});
    EXPECT_EQ(Bank().state, BankState::WaitBuild);
    EXPECT_EQ(Life().GetReputation(), 3000 - 2000 + 6000);
    Hints().ShowHintText();
    // The first hint has to be closed, as the same dialog then shows the one with the 6000.
    Tap("bankHint/btnClose");
    EXPECT_THAT(TextOf("bankHint/txContent"), testing::HasSubstr("+6000"));
}

TEST_F(BankTest, SellingTheMainBankSellsItsBranchesUnlessTheScenarioForbidsIt) {
    FoundWithDeposits();
    Game().dramaCtrl->tag_s3_banSealBank = true;
    Tap("bankArea_Main/btnDetail");
    EXPECT_FALSE(IsVisible("bankAreaDetail_Main"));
    DismissPopups();
    Tap("bankArea_Main/btnSeal");
    EXPECT_FALSE(IsVisible("bankSealEnsure"));
    DismissPopups();

    Game().dramaCtrl->tag_s3_banSealBank = false;
    // Worked out before the sale, which changes the cash it starts from.
    const double expected = Life().money + Bank().allBuildCost * Bank().GetData().rate_seal / 100;
    Tap("bankArea_Main/btnDetail");
    Tap("bankAreaDetail_Main/btnSeal");
    Tap("bankSealEnsure/btnSeal");
    EXPECT_DOUBLE_EQ(Life().money, expected);
    EXPECT_EQ(Bank().listArea[0].state, BankState::WaitBuild);
    EXPECT_EQ(Bank().createCount, 2);
}

TEST_F(BankTest, TheMainBanksOwnSaleButtonAsksFirstAndNotInABreakdown) {
    FoundWithDeposits();
    Life().moodState = MoodState::Boom;
    Tap("bankArea_Main/btnSeal");
    EXPECT_FALSE(IsVisible("bankSealEnsure"));
    EXPECT_TRUE(Hints().hint_UI.IsVisible());
    DismissPopups();

    Life().moodState = MoodState::Normal;
    const double expected = Life().money + Bank().allBuildCost * Bank().GetData().rate_seal / 100;
    Tap("bankArea_Main/btnSeal");
    EXPECT_EQ(Bank().state, BankState::Builded);
    Tap("bankSealEnsure/btnSeal");
    EXPECT_DOUBLE_EQ(Life().money, expected);
    EXPECT_EQ(Bank().state, BankState::WaitBuild);
    EXPECT_FALSE(IsVisible("bankSealEnsure"));
}

}  // namespace
