/*
 * Spawns the name panel and the save notice in the main scene, keeping the panel's pointer in the
 * hub, and another notice in the game scene.
 */
#include "foundation/Areas.h"
#include "foundation/menu/MainCtrl.h"
#include "foundation/naming/WriteName.h"
#include "foundation/profile/SaveNotice.h"
#include "life/game/GameCtrl.h"

namespace foundation {

void AddToMainScene(MainCtrl& main) {
    main.writeName = &main.Spawn<WriteName>("writeName");
    main.Spawn<SaveNotice>("saveNotice");
}

void AddToGameScene(GameCtrl& game) {
    game.Spawn<SaveNotice>("saveNotice");
}

}  // namespace foundation
