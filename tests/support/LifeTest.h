#pragma once

#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "support/GameTest.h"

// A named player who is past the first-play guide and has one life behind him. Change the profile, then StartLife.
class LifeTest : public GameTest {
protected:
    // Loads the game scene and runs the start of a life. It begins unmarried, with no popup open or due.
    void StartLife();
    // Plays turns whatever is on the screen, and leaves the last one's first popup open.
    static void NextYear(int years = 1);
    // Hides the open dialogs and runs the popup queue, answering nothing, until it shows no more.
    // Returns the paths of those dialogs in order.
    std::vector<std::string> DismissPopups();

    static GameCtrl& Game() { return *GameCtrl::instance; }
    static GameHintCtrl& Hints() { return *GameHintCtrl::instance; }
    static Player& Life() { return Player::Instance(); }
    static LocalSelfJsonData& Profile() { return PlayerPrfsTools::PlayData; }
};
