// Saves that the disk refuses: the player hears of it, once, and nothing that the game holds is dropped.

#include "engine/PlayerPrefs.h"
#include "foundation/util/Util.h"
#include "support/LifeTest.h"

namespace {

using engine::StoreFault;
using Saves = PlayerPrfsTools;

class FailingSaves : public LifeTest {
protected:
    // The notice quotes this path, so it needs a known value.
    FailingSaves() { preferences.path = "/games/preferences.sqlite"; }

    // Changes the profile so that there is something new to write, then runs a few frames in which
    // the notice can appear.
    void Save(int talentPoints) {
        Profile().talentPoint = talentPoints;
        Saves::SaveUserData();
        Frames(3);
    }
    bool Told() { return IsVisible("objSaveNotice/txHint"); }
    // Compares what reached the disk with what is held in memory under the same key; a refused
    // save leaves them different.
    bool StoredOnDisk() { return preferences.flushed[Saves::uSaveKey] == preferences.values[Saves::uSaveKey]; }
};

TEST_F(FailingSaves, AreToldOnceAsTheyBeginToFailWithWhyAndOnceWhenTheyWorkAgain) {
    preferences.refusing = true;
    preferences.refusedAs = StoreFault::DiskFull;
    Save(1);
    ASSERT_TRUE(Told());
    EXPECT_EQ(
        TextOf("objSaveNotice/txHint"),
        Util::ToLanguageText("tx_code_saveFailing", Util::ToLanguageText("tx_code_saveFault_full"), preferences.path));
    EXPECT_FALSE(StoredOnDisk());
    Tap("objSaveNotice/btnOK");
    // Four more refused saves in a row bring no second notice.
    for (int points = 2; points < 6; ++points) Save(points);
    EXPECT_FALSE(Told()) << "one notice while it lasts";

    StartLife();
    preferences.refusing = true;
    // The reason changes from a full disk to a read-only one, and the scene has changed too, but
    // no save has succeeded in between, so it is still the same run of failures.
    preferences.refusedAs = StoreFault::ReadOnly;
    Save(6);
    EXPECT_FALSE(Told()) << "nor for another reason, nor in another scene";

    preferences.refusing = false;
    Save(7);
    ASSERT_TRUE(Told());
    EXPECT_EQ(TextOf("objSaveNotice/txHint"), Util::ToLanguageText("tx_code_saveWorksAgain"));
    EXPECT_TRUE(StoredOnDisk());
    Tap("objSaveNotice/btnOK");
    // A second good save is silent: only the change from failing to working is told.
    Save(8);
    EXPECT_FALSE(Told());
    EXPECT_EQ(Saves::PlayData.talentPoint, 8);
}

// The notice comes over what the popup queue shows, and leaves it as it was.
TEST_F(FailingSaves, LeaveThePopupQueueAsItWas) {
    StartLife();
    // Two hints wait in the queue before the save fails, so the notice has to lie over the first
    // without closing it or losing the second.
    Hints().ShowOtherInformEventHint("先");
    Hints().Tell("后");
    preferences.refusing = true;
    preferences.refusedAs = StoreFault::DiskError;
    Save(1);
    ASSERT_TRUE(Told());
    EXPECT_THAT(TextOf("objSaveNotice/txHint"), testing::HasSubstr(Util::ToLanguageText("tx_code_saveFault_disk")));
    Tap("objSaveNotice/btnOK");
    EXPECT_EQ(TextOf("hint_UI/text"), "先");
    Tap("hint_UI/btnClose");
    EXPECT_EQ(TextOf("hint_UI/text"), "后");
}

}  // namespace
