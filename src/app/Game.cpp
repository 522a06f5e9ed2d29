#include "app/Game.h"

#include "engine/Runtime.h"
#include "foundation/Areas.h"
#include "life/game/GameCtrl.h"

namespace {

struct Area {
    void (*addToMainScene)(MainCtrl&);
    void (*addToGameScene)(GameCtrl&);
};

constexpr Area kAreas[] = {
    {foundation::AddToMainScene, foundation::AddToGameScene},
    {life::AddToMainScene, life::AddToGameScene},
    {economy::AddToMainScene, economy::AddToGameScene},
    {family::AddToMainScene, family::AddToGameScene},
    {heirlooms::AddToMainScene, heirlooms::AddToGameScene},
    {honours::AddToMainScene, honours::AddToGameScene},
    {port::AddToMainScene, port::AddToGameScene},
    {online::AddToMainScene, online::AddToGameScene},
    {ranked::AddToMainScene, ranked::AddToGameScene},
    {seasons::AddToMainScene, seasons::AddToGameScene},
    {shop::AddToMainScene, shop::AddToGameScene},
};

void BuildMainScene(ui::Node& /*scene*/) {
    // TODO(foundation): spawn MainCtrl and let every area add to it
}

void BuildGameScene(ui::Node& scene) {
    auto& game = scene.Spawn<GameCtrl>("game");
    for (const Area& area : kAreas) area.addToGameScene(game);
}

}  // namespace

void StartGame(engine::Runtime& runtime) {
    runtime.AddScene("Main", BuildMainScene);
    runtime.AddScene("Game", BuildGameScene);
    Scenes::Load("Main");
}
