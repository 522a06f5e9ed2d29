/*
 * Brings the game from a stored profile to its main menu. The profile has to be stored before
 * StartUp, which works on what the preferences hold at that moment.
 */
#include "support/GameTest.h"

#include "app/Game.h"
#include "foundation/menu/MainCtrl.h"
#include "support/Profiles.h"
#include "support/Screen.h"

GameTest::GameTest() {
    StoreSeasonedProfile();
    StartUp();
    Reach("main/btnStart");
}

void GameTest::StoreSeasonedProfile() {
    StoreProfile(preferences, SeasonedProfile());
}

void GameTest::StartUp() {
    StartGame(runtime);
    WaitUntil(
        [] { return MainCtrl::instance && !MainCtrl::duringLoad && !MainCtrl::instance->mainLoading.IsActive(); });
}

void GameTest::Reach(std::string_view path) {
    screen::WayOut wayOut;
    // Taps at most one way out per frame, so popups that open later are closed too. It stops as
    // soon as the control is usable, and throws after a minute.
    WaitUntil([&] {
        if (CanTap(path)) return true;
        if (ui::Button* button = wayOut.Next()) button->Tap();
        return false;
    });
}
