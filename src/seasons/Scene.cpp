/*
 * Plugs the scenarios into the main menu and the game screen by spawning their nodes and storing
 * pointers through which other code reaches them.
 */
#include "foundation/Areas.h"
#include "foundation/menu/MainCtrl.h"
#include "life/game/GameCtrl.h"
#include "seasons/DramaCtrl.h"
#include "seasons/scenarios/DramaSeason_S1.h"
#include "seasons/scenarios/DramaSeason_S2.h"
#include "seasons/scenarios/DramaSeason_S3.h"
#include "seasons/scenarios/DramaSeason_S4.h"
#include "seasons/window/DramaShow_Main.h"

namespace seasons {

void AddToMainScene(MainCtrl& main) {
    main.dramaShow_Main = &main.Spawn<DramaShow_Main>("scenarios");
    main.btnDrama.SetHandler([&main] { main.dramaShow_Main->Show(); });
}

void AddToGameScene(GameCtrl& game) {
    DramaCtrl& scenarios = game.Spawn<DramaCtrl>("dramaCtrl");
    // Stored before the scenarios are spawned, so code that goes through GameCtrl can already find
    // their parent.
    game.dramaCtrl = &scenarios;
    scenarios.dramaSeason_S1 = &scenarios.Spawn<DramaSeason_S1>("s1");
    scenarios.dramaSeason_S2 = &scenarios.Spawn<DramaSeason_S2>("s2");
    // S3 has no pointer on the DramaCtrl; it is reachable only as a child node.
    scenarios.Spawn<DramaSeason_S3>("s3");
    scenarios.dramaSeason_S4 = &scenarios.Spawn<DramaSeason_S4>("s4");
    game.dramaRanklistCtrl = &game.Spawn<DramaRanklistCtrl>("dramaRanklist");
}

}  // namespace seasons
