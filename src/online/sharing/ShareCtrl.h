#pragma once

#include "engine/Singleton.h"

// Saves a picture of a life's last screen, hands it to the desktop and tells the player where it was kept. Sharing
// grants nothing.
class ShareCtrl : public SingletonMono<ShareCtrl> {
public:
    using SingletonMono::SingletonMono;

    // The screen hides its buttons in BeforeShare and shows them again in AfterShare.
    template <typename Screen>
    static void Share(Screen& screen) {
        screen.BeforeShare();
        Instance().StartRoutine(TakeScreenshot());
        screen.After(kSettleSeconds + kRestoreSeconds, [&screen] { screen.AfterShare(); });
    }

private:
    static constexpr float kSettleSeconds = 0.3f;
    static constexpr float kRestoreSeconds = 0.6f;

    static Routine TakeScreenshot();
};
