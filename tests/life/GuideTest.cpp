/*
 * Walks through the guides that lock the rest of the screen while they point at one button, and
 * checks that the player can always get on. What a guide locks is read with CanUse, and its end
 * with IsActive.
 */
#include "foundation/menu/MainCtrl.h"
#include "heirlooms/collection/HeirloomShow.h"
#include "life/guides/GuidCtrl.h"
#include "life/guides/MenuGuides.h"
#include "support/LifeTest.h"

namespace {

class GuideTest : public LifeTest {
protected:
    static MainCtrl& Menu() { return *MainCtrl::instance; }
};

TEST_F(GuideTest, AStepWhoseTargetIsNotThereOffersTheNextButton) {
    StartLife();
    Profile().tag_FirstTimeIn = true;
    constexpr int kUpToTheChooser = 4;  // whose dialog was never opened
    // Steps the guide on by hand, without doing what it asks, so that it arrives at a target that
    // is not on the screen.
    for (int step = 0; step < kUpToTheChooser; ++step) GuidCtrl::instance->CheckContinue();

    EXPECT_FALSE(Game().btnNextYear.CanUse());
    const std::string before = TextOf("firstGuide/txWord");
    Tap("firstGuide/btnNext");
    EXPECT_NE(TextOf("firstGuide/txWord"), before);
}

TEST_F(GuideTest, ARefusedDrawEndsTheHeirloomGuide) {
    Profile().talent_level = GameDataController::heirloomUnlockLv;
    // No free draw, a silver draw already made and no points: the draw must be refused.
    Profile().tag_freeLottery = false;
    Profile().heirloomSilverTime = 1;
    Profile().talentPoint = 0;
    Tap("main/btnHeirloom");
    Tap("heirloomGuide/btnNext");
    EXPECT_FALSE(Menu().heirloomShow->tabEquip.CanUse());

    Tap("btnSilverBox");
    // No heirloom was handed out, yet the guide is gone, so the player is not left locked in.
    EXPECT_EQ(Profile().heirloomSaveList.curMarkID, 0);
    EXPECT_FALSE(Menu().guid_Heirloom->IsActive());
    EXPECT_FALSE(Menu().heirloomLottery->tag_guided);
}

TEST_F(GuideTest, AnUnlockPointsAtItsButtonUntilThatIsTapped) {
    Profile().talent_level = GameDataController::qualifyUnlockLv;
    Tap("main/btnTalent");
    Menu().guid_Qualify->ActGuid();
    EXPECT_FALSE(Menu().btnStart.CanUse());

    Tap("main/btnQualify");
    EXPECT_FALSE(Menu().guid_Qualify->IsActive());
    // The lift that raised the button above the guide has to be undone along with it.
    EXPECT_FALSE(Menu().btnQualify.IsLifted());
}

}  // namespace
