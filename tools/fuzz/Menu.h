#pragma once

#include <string_view>

#include "support/BareGame.h"

// The game that every trial starts a copy of: made once, with its texts loaded and its log silenced.
struct Menu {
    Menu();

    // Closes whatever is in the way, and taps that button. False if it never comes within reach.
    bool Open(std::string_view path);

    FakePreferences preferences;
    const TemporaryFolder saveFolder;
    BareGame game{preferences, saveFolder.Path()};
};
