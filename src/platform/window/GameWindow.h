#pragma once

#include <QQuickView>
#include <memory>

#include "platform/window/Bridge.h"

namespace platform {

// The portrait window that draws a runtime's scene. It does not run the frames: its owner does, and then syncs it.
class GameWindow {
public:
    GameWindow(engine::Runtime& runtime, Language language);

    // Before the application object is made.
    static void ChooseRenderer();

    void Sync() { bridge_.Sync(); }
    // The window as a PNG file's bytes.
    std::string Capture();

    Bridge& GetBridge() { return bridge_; }
    QQuickView& View() { return view_; }

private:
    Bridge bridge_;  // outlives the views
    QQuickView view_;
};

}  // namespace platform
