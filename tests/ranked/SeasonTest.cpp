/*
 * Takes a player from one season to the next through the ranked screens and checks what his former
 * standing pays. The change runs when the entry is activated while the saved season lags behind
 * the target season. Change prepares both, claims every page and returns their number, after which
 * the tests read the profile. Heirlooms pile up over several changes within a test, while talent
 * points and diamonds are cleared each time.
 */
#include "RankedTest.h"
#include "foundation/menu/MainCtrl.h"
#include "heirlooms/collection/HeirloomCtrl.h"
#include "ranked/grade/QualifyEnter.h"
#include "ranked/season/SeasonLooks.h"

namespace {

class SeasonChange : public RankedTest {
protected:
    // Plays a change of season through, and returns how many reward pages it showed.
    int Change(int from, int to, int points) {
        // Without this flag the entry treats the player as a newcomer, who joins the running
        // season without any reward page.
        Profile().tag_FirstTimeInQuailifying = true;
        Profile().curSeason = from;
        Profile().talentPoint = Profile().diamond = 0;
        Standing().targetSeason = to;
        SetPoints(points);
        // Activation starts the change, so seasons and points must be set by now.
        MainCtrl::instance->qualifyEnter->SetActive(true);
        Tap("btn_Lv_inherit");
        Wait(2);
        Tap("table_Lv/btnOK");
        int pages = 0;
        // The number of pages is not fixed: the loop claims pages until no button is left. A king
        // gets three after one season and two after a skipped one.
        for (; CanTap("table_reward/btnOK"); ++pages) Tap("table_reward/btnOK");
        Tap("ranked/btnClose");
        EXPECT_EQ(Profile().curSeason, to);
        // A new season must lower the points, so this helper cannot be used with 0 points.
        EXPECT_LT(Profile().m_CurQualifyingMsg.curIntegral, points);
        return pages;
    }
};

}  // namespace

TEST_F(SeasonChange, ANewcomerJoinsTheRunningSeasonUnpaid) {
    Standing().targetSeason = 3;
    MainCtrl::instance->qualifyEnter->SetActive(true);
    EXPECT_EQ(Profile().curSeason, 3);
    EXPECT_FALSE(IsVisible("table_Lv"));
}

TEST_F(SeasonChange, AKingGetsAnHeirloomAMedalAndDiamondsByHisPoints) {
    // The points count from the king's door, and an upper edge belongs to the lower sum: 50 still
    // pays 500, 51 pays 1000.
    for (const auto& [points, diamonds] : {std::pair{50, 500}, {51, 1000}, {200, 1000}, {1000, 1500}, {1001, 2000}}) {
        EXPECT_EQ(Change(1, 2, kKing + points), 3);
        EXPECT_EQ(Profile().diamond, diamonds);
        EXPECT_EQ(Profile().talentPoint, 0);
        EXPECT_EQ(Profile().wangzheMedalTime, 1);
    }
    Change(2, 3, kKing);
    const auto heirlooms = HeirloomCtrl::Instance().GetCurHeirloomList(HeirloomQuality::ALL);
    // Five changes in the loop and the one after it give six heirlooms, the last of them for
    // season 2.
    ASSERT_EQ(heirlooms.size(), 6U);
    EXPECT_EQ(heirlooms.front()->oriData.ID, 4007);
    EXPECT_EQ(heirlooms.back()->oriData.ID, 4008);
}

TEST_F(SeasonChange, ASkippedSeasonPaysOnlyTalentPointsAndTheMedal) {
    EXPECT_EQ(Change(1, 3, kKing), 2);
    EXPECT_EQ(Profile().talentPoint, 500);
    EXPECT_EQ(Profile().diamond, 0);
}

// A saved level of none earns nothing, and a season's heirloom that the table lacks cannot be given. Either way the
// change ends on an empty page, whose claim shows the new season in the ranked panel.
TEST_F(SeasonChange, ASeasonWithNothingToGiveEndsOnAnEmptyPage) {
    const auto noLevel = [] { Profile().m_CurQualifyingMsg.bigLv = Qualifying_BigLevel::None; };
    const auto noHeirloom = [] { HeirloomDataDBModel::Instance().Get(4008)->tag_factUse = false; };
    Profile().talentPoint = 0;
    // The plus signs turn the lambdas into plain function pointers, so that both rows of the list
    // have one type.
    for (const auto& [from, points, lack] : {std::tuple{1, kGold, +noLevel}, {2, kKing - 1, +noHeirloom}}) {
        Profile().tag_FirstTimeInQuailifying = true;
        Profile().curSeason = from;
        Standing().targetSeason = from + 1;
        SetPoints(points);
        // This comes after SetPoints, whose update would otherwise write the level back.
        lack();
        MainCtrl::instance->qualifyEnter->SetActive(true);
        Tap("btn_Lv_inherit");
        Wait(2);
        Tap("table_Lv/btnOK");
        EXPECT_FALSE(IsVisible("table_reward/prize")) << from;
        EXPECT_EQ(TextOf("table_reward/txPreWord"), "") << from;
        Tap("table_reward/btnOK");
        EXPECT_FALSE(IsVisible("table_reward")) << from;
        EXPECT_EQ(TextOf("ranked/txSeason"), SeasonLooks::GetSeasonTitle(from + 1));
        Tap("ranked/btnClose");
    }
    EXPECT_EQ(Profile().talentPoint, 0);
    EXPECT_TRUE(HeirloomCtrl::Instance().GetCurHeirloomList(HeirloomQuality::ALL).empty());
}
