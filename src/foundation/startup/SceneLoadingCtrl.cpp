/*
 * Shows the overlay, stops the old scene's music, then loads the new scene while a second routine
 * moves the bar. The overlay stays until `FinishLoading` raises the target.
 */
#include "foundation/startup/SceneLoadingCtrl.h"

#include "engine/App.h"
#include "foundation/menu/MainCtrl.h"
#include "foundation/sound/SoundCtrl.h"
#include "life/game/GameCtrl.h"

SceneLoadingCtrl& SceneLoadingCtrl::Instance() {
    // Spawned among the persistent nodes, so that it outlives the scenes it switches.
    if (!instance) instance = &Scenes::Persistent().Spawn<SceneLoadingCtrl>("sceneLoading");
    return *instance;
}

void SceneLoadingCtrl::LoadScene(SceneType sceneType) {
    if (sceneType != SceneType::Main && sceneType != SceneType::Game) return;
    curScene = sceneType;
    SetActive(true);
    // A newer request drops the routines of the one before, which would otherwise go on to start a
    // controller too.
    StopAllRoutines();
    if (sceneType == SceneType::Main) {
        SoundCtrl::PlayGameBg(false);
        StartRoutine(ILoadScene("Main"));
    } else {
        SoundCtrl::PlayMainBg(false);
        StartRoutine(ILoadScene("Game"));
    }
}

Routine SceneLoadingCtrl::ILoadScene(std::string sceneName) {
    // Must come before `LoadProgress` starts: the last switch left the target at 100, which would
    // end its loop at once.
    targetProgress = kWaiting;
    ShowProgress(0);
    const auto async = Scenes::LoadAsync(sceneName);
    StartRoutine(LoadProgress());
    while (async->progress < 1) co_await EndOfFrame();

    if (curScene == SceneType::Main) {
        SoundCtrl::PlayMainBg(true);
        MainCtrl::instance->Init();
    } else {
        GameCtrl::instance->Init();
    }
}

Routine SceneLoadingCtrl::LoadProgress() {
    // Waits on the target, not on the bar, which jumps to 100 from wherever it stands.
    while (targetProgress != kDone) {
        Climb();
        co_await EndOfFrame();
    }
    ShowProgress(kDone);
    SetActive(false);
}
