/*
 * Starts the game and moves it on by frames, or until a condition holds. Fake clock and runtime
 * advance by the same step, so game time passes only inside Frames.
 */
#include "support/BareGame.h"

#include "app/Game.h"
#include "foundation/menu/MainCtrl.h"
#include "online/OnlineConfig.h"

namespace {

constexpr double kFrameSeconds = 0.1;
// 600 frames of 0.1 s are 60 s.
constexpr int kFramesInAMinute = 600;

}  // namespace

BareGame::BareGame(engine::Preferences& preferences, const std::string& saveFolder)
    : runtime({preferences, audio, web, clock, device, ContentFolder(), saveFolder}) {
    OnlineConfig::Instance().server_port = "0";
}

bool BareGame::StartUp() {
    StartGame(runtime);
    return WaitUntil(
        [] { return MainCtrl::instance && !MainCtrl::duringLoad && !MainCtrl::instance->mainLoading.IsActive(); });
}

void BareGame::Frames(int count) {
    for (; count > 0; --count) {
        // Runs before the clock moves, so what it answers is there for this same frame.
        if (beforeFrame) beforeFrame();
        clock.utc = clock.utc.AddSeconds(kFrameSeconds);
        runtime.Frame(kFrameSeconds);
    }
}

bool BareGame::WaitUntil(const std::function<bool()>& condition) {
    for (int frames = 0; !condition(); ++frames) {
        // The condition is tested first, so one that comes with the 600th frame still counts.
        if (frames == kFramesInAMinute) return false;
        Frames(1);
    }
    return true;
}
