#include "foundation/Areas.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"

namespace life {

void AddToMainScene(MainCtrl& /*main*/) {}

void AddToGameScene(GameCtrl& game) {
    game.Spawn<GameHintCtrl>("hints");
}

}  // namespace life
