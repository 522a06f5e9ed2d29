#include "foundation/Areas.h"
#include "life/game/GameCtrl.h"
#include "seasons/DramaCtrl.h"

namespace seasons {

void AddToMainScene(MainCtrl& /*main*/) {}

void AddToGameScene(GameCtrl& game) {
    game.dramaCtrl = &game.Spawn<DramaCtrl>("dramaCtrl");
}

}  // namespace seasons
