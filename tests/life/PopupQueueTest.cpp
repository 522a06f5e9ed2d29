/*
 * Fills the queue of popups with hints, goods news, incomes and an asset level, and checks the
 * order in which they appear, one at a time. Most tests begin a year, record what happened in it
 * and then call ShowHintText; closing one popup brings up the next. DismissPopups closes what is
 * left and returns the paths it closed, so its result shows both the number and the order. The
 * summary's sums and its rain are checked on the way.
 */
#include "support/LifeTest.h"
#include "support/Screen.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class PopupQueueTest : public LifeTest {
protected:
    PopupQueueTest() { StartLife(); }

    // What a turn does for the queue, without the features' own news.
    static void BeginYear() { Life().tag_ShowIncomeMsgYear = Life().tag_ShowGoodsMsgYear = true; }
};

// The items go in out of order on purpose. They must come out as the urgent hint, the summary, the
// goods news, the other hint and last the mood's.
TEST_F(PopupQueueTest, ShowsOneItemAtATimeByUrgency) {
    BeginYear();
    Hints().ShowMoodBoomTime();
    Hints().ShowOtherInformEventHint("后，到");
    // The star separates two pieces of news and is shown as a comma. Separate calls share one
    // popup, with a blank line between them.
    Hints().ShowItemEventHint("茶贵*米贱");
    Hints().ShowItemEventHint("马瘟");
    Hints().RecordBBC({"利息", 10}, BBCState::Bank, "");
    Hints().ShowOtherInformEventHint2("先到");

    Hints().ShowHintText();
    EXPECT_EQ(TextOf("hint_UI/text"), "先到");
    Tap("hint_UI/btnClose");
    Tap("summary/btnClose");
    EXPECT_EQ(TextOf("objGoodsMsg/text"), "茶贵,米贱\n\n马瘟");
    Tap("objGoodsMsg/btnClose");
    EXPECT_EQ(TextOf("hint_UI/text"), "后,到");
    Tap("hint_UI/btnClose");
    EXPECT_THAT(DismissPopups(), ElementsAre("game/hint_UI"));
    EXPECT_TRUE(CanTap("btnNextYear"));
}

TEST_F(PopupQueueTest, AQuietYearHasNewsButNoSummaryAndTheGuideHoldsBackEvenThat) {
    BeginYear();
    Hints().ShowHintText();
    EXPECT_THAT(DismissPopups(), ElementsAre("game/objGoodsMsg"));
    // With nothing to sum up, the button answers with a hint instead of an empty summary.
    Tap("btnSummary/button");
    EXPECT_THAT(DismissPopups(), ElementsAre("game/hint_UI"));

    BeginYear();
    // During the first guide the goods news stays away too, so the told hint is the only popup.
    Profile().tag_FirstTimeIn = true;
    Hints().Tell("接着");
    EXPECT_THAT(DismissPopups(), ElementsAre("game/hint_UI"));
}

TEST_F(PopupQueueTest, TheSummaryAddsUpOnlyMoneyAndTakesEachLineOnce) {
    BeginYear();
    Hints().RecordBBC({"盐", 300}, BBCState::Mine, "");
    // This line counts something other than money, so its 5000 must not enter the total. The same
    // goes for the reputation of 7 below: 300 - 50 + 20 = 270.
    Hints().RecordBBC({"无", 5000}, BBCState::ballTeam, "");
    Hints().IncomeHintList.push_back({"亏", -50, "tx_child_title", "icon_coin"});
    Hints().FereHintList.push_back({.hintType = SummaryHintType::Money, .value = 20});
    Hints().FereHintList.push_back({.hintType = SummaryHintType::Reputation, .value = 7});
    Hints().ShowHintText();
    EXPECT_THAT(TextOf("all_Income_text"), HasSubstr(" 270兩"));
    DismissPopups();

    // The button shows the same year again with the same total; nothing is added a second time.
    Tap("btnSummary/button");
    EXPECT_THAT(TextOf("all_Income_text"), HasSubstr(" 270兩"));
    DismissPopups();
    // The new year starts with no lines, so no summary comes, and the running totals still hold
    // each amount once.
    BeginYear();
    Hints().ShowHintText();
    EXPECT_FALSE(IsVisible("summary"));
    EXPECT_EQ(Life().salinaSeal, 300);
    EXPECT_EQ(Life().industrySeal, -50);
}

TEST_F(PopupQueueTest, TheRainFollowsTheShareOfTheAssetsAndALossRepeatsTheLast) {
    // The years run in one life and their order matters: the first loss has no rain to repeat,
    // while the last one repeats the Heavy of the year before. 4'999 and 5'000 lie on the two
    // sides of a limit.
    const std::pair<double, const char*> years[] = {
        {-1, ""}, {4'999, "Light"}, {5'000, "Steady"}, {20'000, "Heavy"}, {-1, "Heavy"}};
    for (const auto& [income, rain] : years) {
        BeginYear();
        Hints().RecordBBC({"利息", income}, BBCState::Bank, "");
        Hints().ShowHintText();
        // Without rain nothing is found, the cast gives null and the state is read as empty.
        const auto* shower = dynamic_cast<ui::Animator*>(screen::FindVisible("summary/rain"));
        EXPECT_EQ(shower ? shower->GetLook().state : "", rain) << income;
        Tap("summary/btnClose");
        DismissPopups();
    }
}

TEST_F(PopupQueueTest, TheSummaryRainsOnItsOwnPageAndNothingLiesOverIt) {
    BeginYear();
    Hints().RecordBBC({"利息", 20'000}, BBCState::Bank, "");
    Hints().ShowHintText();
    const std::vector<ui::Sheet*> sheets = engine::Runtime::Current().Sheets().Showing();
    ASSERT_FALSE(sheets.empty());
    // The last sheet showing is the topmost, so the summary itself must be there and not a sheet
    // of rain above it.
    EXPECT_EQ(sheets.back()->Path(), "game/summary");
}

TEST_F(PopupQueueTest, TheAssetLevelPopupHoldsTheQueueUntilItsBadgeHasLanded) {
    Hints().ShowAssetLvHint("百万", 1);
    Hints().Tell("随后");
    Tap("assetLvHint/btnHide");
    // While the badge is on its way the popup takes no second tap, and the waiting hint does not
    // show yet.
    EXPECT_FALSE(CanTap("assetLvHint/btnHide") || IsVisible("hint_UI"));
    Wait(1);
    EXPECT_THAT(DismissPopups(), ElementsAre("game/hint_UI"));
}

}  // namespace
