/*
 * Drives the game from its first step to the main menu and checks what the player sees and what
 * the store holds afterwards. The start-up tests damage the preferences or make writes fail before
 * starting, then compare the notice in objHint with the language texts it is built from. The menu
 * tests begin with a started game and type names, queue hints or leave for a life and come back.
 * Expected errors are collected with TakeErrors, and preferences.flushed shows what would outlast
 * the run.
 */
#include "app/Game.h"
#include "engine/Disk.h"
#include "engine/Format.h"
#include "engine/PlayerPrefs.h"
#include "foundation/menu/MainCtrl.h"
#include "foundation/naming/WriteName.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/startup/SceneLoadingCtrl.h"
#include "foundation/util/Util.h"
#include "life/hints/HintEvent.h"
#include "life/hints/MainHintCtrl.h"
#include "support/LifeTest.h"

class FirstStart : public GameTest {
protected:
    // The start happens in the constructor, so a test body finds the game already running on a
    // store that nobody has filled.
    FirstStart() : GameTest(NotStarted{}) { StartUp(); }
};

TEST_F(FirstStart, RegistersTheDayAndPlaysTheMenusMusic) {
    EXPECT_EQ(PlayerPrefs::GetString("RegisterTime"), "2026/1/5");
    EXPECT_TRUE(PlayerPrfsTools::isNewUser);
    EXPECT_TRUE(audio.IsPlaying("Sound/BgmMain"));
}

class StartingUp : public GameTest {
protected:
    // Leaves the start to the test body, because damaged texts, a refusing store or a disk watch
    // must be in place before the first load.
    StartingUp() : GameTest(NotStarted{}) {}
};

// The overlay goes in the step in which its bar fills, and so is never seen full.
TEST_F(StartingUp, TheOverlayGoesAsItsBarFills) {
    StartGame(runtime);
    std::string shown;
    // The text is noted while the overlay covers the menu, and the wait ends once it has been seen
    // and is gone. So shown holds the last text that was visible, and an overlay that never
    // appeared cannot pass for one that went.
    WaitUntil([&] {
        const bool covered = MainCtrl::instance && MainCtrl::instance->mainLoading.IsActive();
        if (covered) shown = TextOf("mainLoading/txProcess");
        return !covered && !shown.empty();
    });
    EXPECT_EQ(shown, "98%");
}

TEST_F(StartingUp, SaysOnceWhereASavedGameThatCannotBeReadWasKept) {
    StoreSeasonedProfile();
    // The profile and its backup are both spoilt, so that neither can stand in for the other. The
    // two copies lead to one error and one notice, which names both and the folder they share.
    preferences.values[PlayerPrfsTools::uSaveKey] = preferences.values[PlayerPrfsTools::uBackUpKey] = "AAAA";
    StartUp();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("kept in")));
    WaitUntil([this] { return IsVisible("objHint/txHint"); });
    const std::string folder = saveFolder.Path() + "/saved-game.unreadable-1";
    EXPECT_EQ(TextOf("objHint/txHint"),
              CleanHintText(Util::ToLanguageText("tx_code_saveKeptHead") + "\n" +
                            Util::ToLanguageText("tx_code_saveKeptInFolder", "賬冊、賬冊的備份", folder) + "\n" +
                            Util::ToLanguageText("tx_code_saveKeptTail")));
    // Showing the notice does not clear the record. It stays flushed while the notice is open and
    // goes when OK is tapped, so a player who quits before reading is told at the next start.
    Wait(5);
    EXPECT_TRUE(preferences.flushed.contains(PlayerPrfsTools::kSetAsideKey)) << "a start cut short now tells it again";
    Tap("objHint/btnOK");
    EXPECT_FALSE(preferences.flushed.contains(PlayerPrfsTools::kSetAsideKey)) << "the next start says nothing";
}

// The profile's copies were written and the collection's could not be: the player hears where each is.
TEST_F(StartingUp, SaysWhatOfASavedGameWasCopiedAndWhatTheStoreKept) {
    preferences.values[PlayerPrfsTools::uSaveKey] = preferences.values[PlayerPrfsTools::hSaveKey] = "AAAA";
    preferences.path = "/games/preferences.sqlite";
    // The watch fails one write alone, that of the file named after the collection's key. The
    // profile's copy therefore reaches the folder, while the collection falls back to an entry in
    // the store, and the notice has to name a different place for each.
    Disk::Watch([](std::string_view step, const std::filesystem::path& path) {
        if (step == "write" && path.filename() == PlayerPrfsTools::hSaveKey) throw std::runtime_error("disk full");
    });
    StartUp();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("kept in"),
                                                   testing::HasSubstr("kept in the store as saved-game.unreadable-1/"
                                                                      "LocalHeirloomData, since no copy could be "
                                                                      "written: disk full")));
    WaitUntil([this] { return IsVisible("objHint/txHint"); });
    EXPECT_EQ(TextOf("objHint/txHint"),
              CleanHintText(Util::ToLanguageText("tx_code_saveKeptHead") + "\n" +
                            Util::ToLanguageText("tx_code_saveKeptInFolder", "賬冊",
                                                 saveFolder.Path() + "/saved-game.unreadable-1") +
                            "\n" +
                            Util::ToLanguageText("tx_code_saveKeptInStore", "傳家寶名錄", preferences.path,
                                                 "saved-game.unreadable-1/LocalHeirloomData") +
                            "\n" + Util::ToLanguageText("tx_code_saveKeptTail")));
}

// Where not even the store can be written, the texts stay where they were found, and the player hears so.
TEST_F(StartingUp, SaysThatASavedGameThatNothingCouldKeepStaysWhereItWas) {
    preferences.values[PlayerPrfsTools::uSaveKey] = "AAAA";
    // With the store refusing and the disk failing below, neither the folder nor a second entry in
    // the store can take the copy, which leaves the original entry as the last place for the text.
    preferences.refusing = true;
    Disk::Watch([](std::string_view step, const std::filesystem::path&) {
        if (step == "write") throw std::runtime_error("disk full");
    });
    StartUp();
    // Contains, unlike ElementsAre in the tests above, leaves room for further errors from the
    // same failures.
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("stays as it was found")));
    WaitUntil([this] { return IsVisible("objHint/txHint"); });
    EXPECT_EQ(TextOf("objHint/txHint"), CleanHintText(Util::ToLanguageText("tx_code_saveKeptHead") + "\n" +
                                                      Util::ToLanguageText("tx_code_saveKeptInPlace", "賬冊") + "\n" +
                                                      Util::ToLanguageText("tx_code_saveKeptTail")));
    EXPECT_EQ(preferences.values[PlayerPrfsTools::uSaveKey], "AAAA");
    Disk::Watch({});
}

// The platform kept a whole store that it could not read and began another; the player hears of it once.
TEST_F(StartingUp, SaysOnceWhereAStoreThatCannotBeReadWasKept) {
    // Stands for the platform's own report of the file it moved away; the profile's texts are not
    // damaged here, so the notice uses the shorter tx_code_saveKept with that path.
    preferences.setAsideAs = {saveFolder.Path() + "/preferences.sqlite.unreadable-1"};
    StartUp();
    WaitUntil([this] { return IsVisible("objHint/txHint"); });
    EXPECT_EQ(TextOf("objHint/txHint"),
              CleanHintText(Format(Util::ToLanguageText("tx_code_saveKept"), preferences.setAsideAs.front())));
    Tap("objHint/btnOK");
    // Loading the profile again in the same run must not bring back the record that the tap has
    // just cleared.
    PlayerPrfsTools::GetUserData();  // as after a download
    EXPECT_FALSE(PlayerPrefs::HasKey(PlayerPrfsTools::kSetAsideKey)) << "nothing more is said in this run";
}

// 混蛋 is refused as the whole name, even with spaces around it or an & inside, while 小混蛋 passes
// although it contains it. The characters 账, 总 and 管 are caught in that order within a longer
// name, in traditional script and with others between them; 管总账 has them in another order and
// passes.
TEST_F(FirstStart, BannedNamesAreRefusedWholeAndSequencesAnywhere) {
    for (const char* name : {"混蛋", " 混&蛋 ", "大賬房總之管家", "账&总&管"})
        EXPECT_FALSE(WriteName::CheckSensitiveWord(name)) << name;
    for (const char* name : {"小混蛋", "管总账", "账总总管", "沈万三"})
        EXPECT_TRUE(WriteName::CheckSensitiveWord(name)) << name;
}

using MainMenu = LifeTest;

TEST_F(MainMenu, RenamingLeavesTheFirstRunAlone) {
    // Marks the panel as a rename, so that OK changes the name without setting tag_FirstTimeIn.
    MainCtrl::instance->writeName->tag_rewrite = true;
    MainCtrl::instance->writeName->SetRollName();
    // The field holds eight characters as the name counts them, which a space before it is not.
    Type("writeName/inF", " 一二三四五六七八九");
    Tap("writeName/btnOK");
    EXPECT_EQ(Profile().name, "一二三四五六七八");
    EXPECT_FALSE(Profile().tag_FirstTimeIn);
    EXPECT_TRUE(CanTap("main/btnStart"));
}

TEST_F(MainMenu, ANameKeepsToWhatTheTypefaceDraws) {
    const struct {
        const char* typed;
        bool kept;
    } names[] = {{"沈😀三", false}, {"沈\U00020000", false}, {"沈ก", false}, {"Zoë·沈", true}, {"沈万三", true}};
    for (const auto& name : names) {
        // The name is put back before each case, so that a refusal shows as 钱二 and cannot be
        // mistaken for the name kept by an earlier case.
        Profile().name = "钱二";
        MainCtrl::instance->writeName->ShowRewriteName();
        Type("writeName/inF", name.typed);
        Tap("writeName/btnOK");
        EXPECT_EQ(Profile().name, name.kept ? name.typed : "钱二") << name.typed;
        if (!name.kept) {
            EXPECT_EQ(TextOf("writeName/inF"), Util::ToLanguageText("tx_code_nameUndrawable"));
            // A refused name leaves the panel open with the message in its field, so it is closed
            // here before the next case opens it again.
            Tap("writeName/btnClose");
        }
    }
}

// As the game server and the cloud keep it: the player sees the name that others see.
TEST_F(MainMenu, ANameOfBlanksIsNoneAndWhatIsDrawnAsNothingGoes) {
    // It hides no banned word from the check.
    Profile().name = "钱二";
    MainCtrl::instance->writeName->ShowRewriteName();
    // U+200B is a zero-width space. Were it removed after the check and not before, the banned 混蛋
    // would slip through and then be drawn as such.
    Type("writeName/inF", "混\u200B蛋");
    Tap("writeName/btnOK");
    ASSERT_EQ(Profile().name, "钱二");
    EXPECT_EQ(TextOf("writeName/inF"), Util::ToLanguageText("tx_code_canWriteSensitiveName"));
    Tap("writeName/btnClose");
    // Fillers, a blank Braille cell, a lone combining accent and wide or no-break spaces: each has
    // a length but shows no letter, so the answer is the message for no name, not the one for an
    // undrawable name.
    for (const char* blank : {"\u3164", "\u2800", "\u0301", "\u3000\u00A0", "\u115F\u200B"}) {
        Profile().name = "钱二";
        MainCtrl::instance->writeName->ShowRewriteName();
        Type("writeName/inF", blank);
        Tap("writeName/btnOK");
        EXPECT_EQ(Profile().name, "钱二") << blank;
        EXPECT_EQ(TextOf("writeName/inF"), Util::ToLanguageText("tx_code_nameNone")) << blank;
        Tap("writeName/btnClose");
    }
    MainCtrl::instance->writeName->ShowRewriteName();
    // The blanks go from the front, the middle and the end alike, and the three visible characters
    // remain.
    Type("writeName/inF", "\u3164沈\u2800万三\u3000");
    Tap("writeName/btnOK");
    EXPECT_EQ(Profile().name, "沈万三");
}

// However it is typed, a name is kept as one text, cut at the same letter.
TEST_F(MainMenu, ANameTypedAnyWayIsKeptAsOneText) {
    // The é comes as one code point or as e with a combining accent, and the gap as two no-break
    // spaces, a plain or an ideographic space. All become "Renée Ro": the é counts as one
    // character and the gap as one space, which makes eight.
    for (const char* typed : {"Ren\u00E9e\u00A0\u00A0Royer", "Rene\u0301e Royer", "Rene\u0301e\u3000Royer"}) {
        MainCtrl::instance->writeName->ShowRewriteName();
        Type("writeName/inF", typed);
        Tap("writeName/btnOK");
        EXPECT_EQ(Profile().name, "Ren\u00E9e Ro") << typed;
    }
}

TEST_F(MainMenu, HintsComeOneByOne) {
    // The two calls go into one queue. The second text waits for the first OK, and duringShow
    // stays true across the change until the last hint is closed.
    MainHintCtrl::instance->ShowMainOtherHint("first", SoundType::PopTab, true, HintType_MainOther::Common);
    MainHintCtrl::instance->Tell("second");
    for (const char* text : {"first", "second"}) {
        EXPECT_TRUE(MainHintCtrl::duringShow);
        EXPECT_EQ(TextOf("objHint/txHint"), text);
        Tap("objHint/btnOK");
    }
    EXPECT_FALSE(MainHintCtrl::duringShow);
}

TEST_F(MainMenu, ComesBackAfterALifeWithoutLoadingTheProfileAgain) {
    StartLife();
    EXPECT_FALSE(MainCtrl::instance);
    // Since 77 exists in memory alone, a menu that loaded the profile again would show the stored
    // amount instead.
    Profile().diamond = 77;  // not saved
    SceneLoadingCtrl::Instance().LoadScene(SceneType::Main);
    Reach("main/btnStart");
    EXPECT_EQ(TextOf("main/txDiamond"), "77");
    EXPECT_THAT(audio.looping, testing::ElementsAre("Sound/BgmMain"));
}

// Another copy of the game holds the folder: this one tells the player so, and ends when he closes the notice,
// having kept nothing.
TEST_F(StartingUp, ASecondCopyOnTheSameFolderSaysSoInAWindowOfItsOwn) {
    StartAlreadyRunning(runtime, "/games/沈萬三");
    WaitUntil([this] { return IsVisible("alreadyRunning/txHint"); });
    EXPECT_EQ(TextOf("alreadyRunning/txHint"), Util::ToLanguageText("tx_code_alreadyRunning", "/games/沈萬三"));
    Tap("alreadyRunning/btnOK");
    EXPECT_TRUE(device.quit);
    EXPECT_TRUE(preferences.flushed.empty());
}
