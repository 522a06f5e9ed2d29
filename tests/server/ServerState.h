#pragma once

#include <array>

// How a test's local server behaves. It holds no pointers, so it can be kept across restarts of the game.
struct ServerState {
    enum class Mode {
        Up,
        Stopped,  // connections are refused
        Silent,   // they are accepted, and never answered
    };

    Mode mode = Mode::Up;
    int season = 1;
    std::array<char, 16> latestVersion{};  // empty: the game's own
};
