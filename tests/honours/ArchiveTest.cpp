/*
 * Drives the archive panel through its buttons: claiming honour lines, choosing the goods on sale,
 * viewing spouses, plus the text of heirloom skills. Open goes from the main menu to a tab, and
 * GoodsOnSale reads the result from the goods table instead of the screen. Some tests set profile
 * fields or table flags directly to reach a state, and those must be set before the tab that shows
 * them is opened. Popups cover the panel, so a test closes one before it goes on.
 */
#include "economy/market/GoodsData.h"
#include "family/spouses/FerePersonBase.h"
#include "foundation/menu/MainCtrl.h"
#include "foundation/player/Global.h"
#include "honours/achievements/AchievementCtrl.h"
#include "honours/achievements/AchievementData.h"
#include "honours/archive/ArchiveCtrl.h"
#include "support/LifeTest.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class Archive : public LifeTest {
protected:
    void Open(const char* tab) {
        Tap("btnArchive");
        Tap(tab);
    }

    // The ids keep the order of the unlock list, so comparing two results also compares the order
    // of the goods.
    static std::vector<int> GoodsOnSale() {
        std::vector<int> ids;
        for (const GoodsData* goods : GoodsDataDBModel::Instance().GetUnlockList()) ids.push_back(goods->ID);
        return ids;
    }
};

TEST_F(Archive, ALineIsClaimedLevelByLevelAndNoFurther) {
    Profile().talentPoint = 0;
    // The counter lies beyond the targets of all five levels, so that they can be claimed one
    // after another.
    Profile().bankBreakUpTime = 1e6;
    // The flag is raised by hand to show that opening the archive lowers it.
    Global::achieve_Achievement = true;
    Open("tabLines");
    EXPECT_FALSE(Global::achieve_Achievement);
    // The first line moves on to its next level after a claim, so the same path serves five times.
    // The award popup has to be closed before the next tap.
    for (int level = 0; level < 5; ++level) {
        Tap("lines/0/Btn_Get");
        Tap("AwardShow/btnOK");
    }
    EXPECT_FALSE(CanTap("Btn_Get"));
    EXPECT_EQ(Profile().achievementLevel.collapse, 5);
    // The five awards add up to 2850.
    EXPECT_EQ(Profile().talentPoint, 150 + 300 + 600 + 800 + 1000);

    Tap("tabChallenges");
    Tap("tabLines");
    EXPECT_THAT(TextOf("lines/9"), HasSubstr(AchievementDataDBModel::Require(2040).GetName()));
}

TEST_F(Archive, AnAnnouncedLevelStaysClaimableWhenItsCounterFalls) {
    // The value goes only to the check, and the profile's own counter is not raised. The claim
    // must therefore rest on the level that was announced.
    AchievementCtrl::AchievementOverallAsc(2006, 1e9);
    Open("tabLines");
    EXPECT_TRUE(CanTap("lines/0/Btn_Get"));
}

TEST_F(Archive, TheMarketIsLeftOnlyWithEightGoods) {
    const std::vector<int> before = GoodsOnSale();
    Open("tabMarket");
    // Taking one good off leaves seven. The next tap picks a good that is still locked and gets a
    // hint, so the count stays at seven.
    Tap("contentSell/0/btn");
    Tap("contentRepertory/1/btn");
    EXPECT_THAT(TextOf("objHint"), HasSubstr("尚未解鎖"));
    Tap("btnOK");

    // Its own tab, though open already, asks too.
    for (const char* wayOut : {"tabLines", "tabMarket", "archiveCtrl/btnClose", "btnAffirm"}) {
        Tap(wayOut);
        ASSERT_TRUE(CanTap("archive_Market_Hint/btnCancel")) << wayOut;
        // Cancelling must leave the market open, which also lets the next way out be tried from
        // the same state.
        Tap("archive_Market_Hint/btnCancel");
        EXPECT_TRUE(IsVisible("archive_MarketCtrl")) << wayOut;
    }
    // Confirming seven goods asks again, and this time the restore button brings back the old
    // eight. After that the archive closes without a question.
    Tap("btnAffirm");
    Tap("btnRestore");
    Tap("archiveCtrl/btnClose");
    EXPECT_FALSE(IsVisible("archiveCtrl"));
    EXPECT_EQ(GoodsOnSale(), before);
}

TEST_F(Archive, AGoodThatThePortUnlockedCanReplaceAnother) {
    GoodsDataDBModel::Instance().Get(1010)->tag_unlock = true;
    Open("tabMarket");
    Tap("contentRepertory/0/btn");
    // Eight goods are already on sale, so a ninth is refused, and one must be taken off first.
    EXPECT_THAT(TextOf("objHint"), HasSubstr("最多擺8種"));
    Tap("btnOK");
    Tap("contentSell/0/btn");
    Tap("contentRepertory/0/btn");
    Tap("tabFere");

    // Init reads the goods anew, so the check covers the choice that was saved and not only the
    // one on the screen. Good 1010 now stands in for 1001, which had the first place.
    GoodsDataDBModel::Instance().Init();
    EXPECT_THAT(GoodsOnSale(), testing::AllOf(testing::SizeIs(8), Contains(1010), Not(Contains(1001))));
}

TEST_F(Archive, ASpouseOpensOnlyWhenMarriedInTheChosenSex) {
    GameDataController::RecordFere(1001);
    Tap("btnArchive");
    EXPECT_FALSE(CanTap("cards/1/btn"));
    Tap("cards/0/btn");
    // The skill text shows four values joined by slashes.
    EXPECT_THAT(TextOf("Text_SKill"), testing::ContainsRegex("[0-9]+/[0-9]+/[0-9]+/[0-9]+"));
    Tap("btnBack");

    Profile().fereSex = Sex::Male;
    // The page is already open, so it is refreshed by hand after the sex is changed.
    MainCtrl::instance->archiveCtrl->archive_FereCtrl.UpdateFereMsg();
    EXPECT_FALSE(CanTap("cards/0/btn"));
    // The locked card still takes its name from the male copy of the same spouse, so the refresh
    // changes both the lock and the name.
    EXPECT_EQ(TextOf("cards/0/Text_Name"), FerePersonDataDBModel::CopyOf(1001, Sex::Male)->GetName());
}

TEST_F(Archive, ANewPlayerHasYetToEarnTheGiftShopPortAndCalendarSpouses) {
    std::vector<int> locked;
    for (const auto& [ID, spouse] : GameDataController::Appointment_Persons_Datas) {
        if (Archive_FereBtn::IsLock(ID)) locked.push_back(ID);
    }
    // ElementsAre compares the order too, so the spouses must be visited by ascending ID.
    EXPECT_THAT(locked, testing::ElementsAre(2001, 2002, 2003, 2004, 2005, 2006, 2007, 3005, 3006, 3007, 3011, 3012));
}

TEST(HeirloomFace, ItsSkillListsEachStarUpToTheFirstWithoutAValue) {
    // An entry reads as parameter, star, type and value. For {0} the stars give 0, 5, 0, 9: star 0
    // is listed even at zero, star 2 ends the list, and the 9 is not reached, which leaves 0/5.
    // {1} has star 0 alone, so it is just 2.5. A placeholder used twice is filled in twice.
    const HeirloomFace heirloom{.skillDescribe = "{0} and {1}, {0}",
                                .skillParamsCount = 2,
                                .skillParams = "0_0_double_0;0_1_double_5;0_2_double_0;0_3_double_9;1_0_double_2.5"};
    EXPECT_EQ(heirloom.GetSpecialWord(), "0/5 and 2.5, 0/5");
}

}  // namespace
