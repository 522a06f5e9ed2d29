/*
 * Brings the game into its costly states by tapping through its screens, and by setting age, mood
 * or profile directly where play would take too long. StoreVeteran writes the profile into a data
 * folder; the other functions drive a running Session. TimeYear and FinishLife need a life in
 * progress, while LiveBriefly starts its own from the main menu and ends it through FinishLife.
 */
#include "Workloads.h"

#include "Script.h"
#include "Session.h"
#include "Stopwatch.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "life/game/GameCtrl.h"
#include "support/Profiles.h"
#include "support/Screen.h"

namespace workloads {
namespace {

constexpr int kMostShips = 200;
constexpr int kGrandestHarbour = 16;
constexpr double kSecondsToLaunch = 10;  // the fleet puts to sea ship by ship
constexpr int kLateAge = 55;
constexpr int kCalmMood = 50;

// The cast is to a reference, so a path that leads to something other than a button throws instead
// of being passed over.
void Tap(Session& session, const std::string& path) {
    session.Tap(dynamic_cast<ui::Button&>(session.Reach(path)));
}

}  // namespace

void StoreVeteran(const std::string& dataFolder) {
    LocalSelfJsonData profile = SeasonedProfile();
    profile.gameVersion = App::Version();
    profile.talentSave.allLeaves.push_back({.leafID = 1005, .curLevel = 5});  // five levels open the port
    profile.tag_onHookGuid = true;
    profile.hookSave.ship_countLv = kMostShips;
    profile.hookSave.port_Lv = kGrandestHarbour;
    platform::SqlitePreferences preferences(dataFolder);
    StoreProfile(preferences, profile);
    // Flushed before the preferences go out of scope, so that the profile is written for whoever
    // opens the folder next.
    preferences.Flush();
}

void OpenPort(Session& session) {
    Tap(session, "main/btnHook");
    session.Reach("btnReward");
    session.Wait(kSecondsToLaunch);
    // Reached again after the wait, so the function returns only with the port still on screen and
    // usable.
    session.Reach("btnReward");
}

void GrowRich(Session& session) {
    Script(LEDGER_SOURCE_FOLDER "/tests/playtest/steps/late-game.play").Play(session);
}

double TimeYear(Session& session) {
    session.Reach("game/btnNextYear");
    // Age and mood are set back before every measurement, so repeated calls time the same year of
    // life and never run into its end.
    GameDataController::year = kLateAge;
    Player::Instance().mood = kCalmMood;
    const Stopwatch stopwatch;
    // Called directly rather than through the button, which keeps the session's tapping and
    // waiting out of the measured time.
    GameCtrl::instance->OnClickNextYear();
    return stopwatch.Seconds();
}

void FinishLife(Session& session) {
    while (GameDataController::year < Player::Instance().year_Max) Tap(session, "game/btnNextYear");
    Tap(session, "game/btnMenu");
    Tap(session, "gameMenu/btnRetire");
    Tap(session, "earlyRetirement/btnOK");
    Tap(session, "gameOver/Ok_Button");
    session.Reach("main/btnStart");
}

void LiveBriefly(Session& session) {
    constexpr int kYears = 3;
    Tap(session, "main/btnStart");
    Tap(session, "game/btnNextYear");
    for (const char* tab : {"tabCompany", "tabDating", "tabEntertain", "tabFamily", "tabMarket"}) Tap(session, tab);
    // With a year_Max of 80 the age becomes 77, which leaves FinishLife a short stretch to tap
    // through.
    GameDataController::year = Player::Instance().year_Max - kYears;
    FinishLife(session);
}

}  // namespace workloads
