/*
 * Checks what starting a life and passing a year change: the eased lives, a kept age, the popups
 * for asset levels, the opening of investment and the calls to a season. Values are set straight
 * on the life, the profile or the game, and the result is read from flags, tabs and popups. Within
 * a test the steps share one life, so their order matters.
 */
#include "life/game/AssetLevel.h"
#include "seasons/DramaCtrl.h"
#include "seasons/DramaSeasonBase.h"
#include "support/LifeTest.h"

namespace {

class TurnTest : public LifeTest {
protected:
    // Whether reaching those assets at the end of a year brings the popup of an asset level.
    bool IsCelebrated(double assets) {
        // Any popup counts, so none may be waiting beforehand. Dismissing them here also clears
        // the way for the next call.
        Life().money = assets;
        Game().UpdateUI_AssetLv();
        Hints().ShowHintText();
        return !DismissPopups().empty();
    }
};

TEST_F(TurnTest, EveryFewLivesOneIsEased) {
    struct Case {
        int livesEnded, countdown;
        bool warm;
        int fewestLeft, mostLeft;
    };
    // With one life ended nothing is drawn. With two, a countdown of 3 to 6 is drawn, but that
    // life is not eased yet. A countdown of 1 drops to 0, and the life that starts at 0 is warm
    // and draws the next countdown.
    for (const Case& c : {Case{1, 0, false, 0, 0}, {2, 0, false, 3, 6}, {3, 1, false, 0, 0}, {3, 0, true, 3, 6}}) {
        SCOPED_TRACE(c.livesEnded);
        Profile().allRound = c.livesEnded;
        Profile().warmCal = c.countdown;
        StartLife();
        EXPECT_EQ(GameDataController::tag_warm, c.warm);
        EXPECT_THAT(Profile().warmCal, testing::AllOf(testing::Ge(c.fewestLeft), testing::Le(c.mostLeft)));
    }
    EXPECT_EQ(Profile().playGameTimes, 4);
}

TEST_F(TurnTest, AKeptAgeStillPlaysAYearEvenAtTheRetirementAge) {
    StartLife();
    int years = 0;
    Game().ExtraAppointmentEventForEveryYear.Subscribe(Game(), [&] { ++years; });
    GameDataController::year = 60;
    Game().SetKeepAge(true);

    NextYear();
    EXPECT_EQ(years, 1);
    EXPECT_EQ(GameDataController::year, 60);
    EXPECT_FALSE(IsVisible("beforeGameOver"));

    // The kept age lasted for one year. At 60 this call brings the offer instead of another year,
    // so the count stays at 1.
    NextYear();
    EXPECT_EQ(years, 1);
    EXPECT_TRUE(IsVisible("beforeGameOver"));
}

TEST_F(TurnTest, AnAssetLevelIsCelebratedOnceAndNotWhenLeaptOver) {
    StartLife();
    Game().openBBC = true;
    EXPECT_FALSE(IsCelebrated(999'999));
    EXPECT_TRUE(IsCelebrated(1e7));
    // Falling back to a lower sum brings no popup, nor does the later drop from 1e9 to 1e8.
    EXPECT_FALSE(IsCelebrated(1e6));
    EXPECT_FALSE(IsCelebrated(5e7));
    EXPECT_FALSE(IsCelebrated(1e9));
    EXPECT_FALSE(IsCelebrated(1e8));
    // The upper bound belongs to the range: exactly 1e10 still reads as the range that ends there.
    EXPECT_EQ(RecognizeMoney(1e10), "十亿-百亿");
}

TEST_F(TurnTest, InvestmentOpensWithAssetsAndThenStaysOpenWithBankAndArmy) {
    StartLife();
    EXPECT_FALSE(CanTap("objBBCBtn"));
    GameDataController::year = 20;
    Game().CheckBBC();
    // A second check must not undo the opening made by the first.
    Game().CheckBBC();
    Hints().ShowHintText();
    DismissPopups();
    Tap("objBBCBtn");
    DismissPopups();
    EXPECT_FALSE(IsVisible("tabBank"));

    Life().money = 1e8;
    Tap("objBBCBtn");
    DismissPopups();
    // The tab appeared at 1e8 and must stay usable once the money is gone.
    Life().money = 0;
    Tap("tabBank");
    EXPECT_TRUE(Game().SystemTab(TabType_Normal::Bank).IsChecked());

    Game().dramaCtrl->tag_s3_banArmy = true;
    Game().ShowPage(TabType_Normal::Army);
    EXPECT_FALSE(Game().SystemTab(TabType_Normal::Army).IsChecked());
    EXPECT_TRUE(IsVisible("hint_UI"));
    DismissPopups();

    Game().dramaCtrl->tag_s3_banIndustry = true;
    Tap("objBBCBtn");
    EXPECT_TRUE(Game().SystemTab(TabType_Normal::Martket).IsChecked());
    EXPECT_FALSE(Game().SystemTab(TabType_Normal::Bank).IsChecked());
}

TEST_F(TurnTest, OnlyTheRunningSeasonSetsItsRulesAndSeesTheYears) {
    struct CountingSeason : DramaSeasonBase {
        using DramaSeasonBase::DramaSeasonBase;
        void NextYear() override { ++years; }
        int years = 0;
    };
    StartLife();
    DramaCtrl& drama = *Game().dramaCtrl;
    EXPECT_FALSE(drama.tag_ignoreAchievement);
    const auto& running = drama.Spawn<CountingSeason>("running", Drama_Season::S1);
    const auto& other = drama.Spawn<CountingSeason>("other", Drama_Season::S2);
    GameDataController::Instance().drama_season = Drama_Season::S1;
    drama.Init();
    // Both seasons are spawned and S1 is chosen before these calls, which start the season and
    // open its introduction.
    drama.BeforeGameInit();
    drama.AfterGameInit();
    Tap("objDramaIntrodution/btnClose");

    EXPECT_FALSE(IsCelebrated(1e6));
    // In an ordinary life this button starts out shut, as the investment test shows.
    EXPECT_TRUE(CanTap("objBBCBtn"));
    NextYear();
    EXPECT_EQ(running.years, 1);
    EXPECT_EQ(other.years, 0);
}

}  // namespace
