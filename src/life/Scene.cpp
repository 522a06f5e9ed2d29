#include "foundation/Areas.h"
#include "foundation/menu/MainCtrl.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "life/hints/MainHintCtrl.h"

namespace life {

void AddToMainScene(MainCtrl& main) {
    main.Spawn<MainHintCtrl>("hints");
}

void AddToGameScene(GameCtrl& game) {
    game.Spawn<GameHintCtrl>("hints");
}

}  // namespace life
