#include "app/Game.h"

#include "engine/Runtime.h"
#include "foundation/Areas.h"

namespace {

void BuildMainScene(ui::Node& /*scene*/) {
    // TODO(foundation): spawn MainCtrl and let every area add to it
}

void BuildGameScene(ui::Node& /*scene*/) {
    // TODO(life): spawn GameCtrl as "game" and let every area add to it
}

}  // namespace

void StartGame(engine::Runtime& runtime) {
    runtime.AddScene("Main", BuildMainScene);
    runtime.AddScene("Game", BuildGameScene);
    Scenes::Load("Main");
}
