#pragma once

#include <functional>

#include "engine/Runtime.h"
#include "support/Fakes.h"
#include "support/Folders.h"

// The game on a fake machine with no server, for programs that have neither GoogleTest nor Qt.
class BareGame {
public:
    BareGame(engine::Preferences& preferences, const std::string& saveFolder);

    // Runs start-up on what the preferences hold. False if it does not come to the main menu.
    bool StartUp();

    void Frames(int count);
    // False if the condition has not come within a minute of game time.
    bool WaitUntil(const std::function<bool()>& condition);

    std::function<void()> beforeFrame;  // for playing the services
    FakeAudio audio;
    FakeWeb web;
    FakeClock clock;
    FakeDevice device;
    engine::Runtime runtime;
};
