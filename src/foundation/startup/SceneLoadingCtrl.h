#pragma once

#include "foundation/player/Enums.h"
#include "foundation/startup/LoadingOverlay.h"

// Switches between the main menu and a life behind its overlay, and starts the new scene's controller.
class SceneLoadingCtrl : public LoadingOverlay {
public:
    using LoadingOverlay::LoadingOverlay;
    static SceneLoadingCtrl& Instance();

    void LoadScene(SceneType sceneType);
    // The new scene is ready: the overlay goes in the next frame.
    void FinishLoading() { targetProgress = kDone; }

private:
    Routine ILoadScene(std::string sceneName);
    Routine LoadProgress();

    static inline Handle<SceneLoadingCtrl> instance;
    SceneType curScene = SceneType::Main;  // the one last asked for
};
