/*
 * Registers scene builders with the runtime and asks for the scene to begin with. The two builders
 * of a normal game each spawn a controller, then walk one shared table so that every area can
 * attach its own parts to that controller. StartGame and StartAlreadyRunning are alternatives, and
 * main.cpp gives each a runtime of its own.
 */
#include "app/Game.h"

#include "engine/Runtime.h"
#include "foundation/Areas.h"
#include "foundation/menu/MainCtrl.h"
#include "foundation/startup/AlreadyRunning.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"

namespace {

struct Area {
    void (*addToMainScene)(MainCtrl&);
    void (*addToGameScene)(GameCtrl&);
};

// Rows run from top to bottom in both scenes. The economy row writes through
// GameHintCtrl::instance, which must be set by the time that row is reached.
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

void BuildMainScene(ui::Node& scene) {
    auto& main = scene.Spawn<MainCtrl>("main");
    for (const Area& area : kAreas) area.addToMainScene(main);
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

// The builder holds its own copy of the folder, so it does not rely on the caller's string when
// the scene is built.
void StartAlreadyRunning(engine::Runtime& runtime, const std::string& saveFolder) {
    runtime.AddScene("AlreadyRunning",
                     [saveFolder](ui::Node& scene) { scene.Spawn<AlreadyRunning>("alreadyRunning", saveFolder); });
    Scenes::Load("AlreadyRunning");
}

std::string GameText(const std::string& key) {
    return Util::ToLanguageText(key);
}
std::string GamePicture(const std::string& key) {
    return Util::ToLanguageImg(key);
}
