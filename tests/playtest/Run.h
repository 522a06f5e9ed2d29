#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "server/ServerState.h"

struct Album;

struct Options {
    bool window = false;
    bool maxed = false;  // the first start finds MaxedProfile()
    bool listUnseen = false;
    bool simplified = false;  // the Simplified texts in place of the Traditional ones
    int height = 960;
    std::uint64_t seed = 1;
    std::string dataFolder;
    // Set only while a gallery is made.
    std::string galleryFolder;
    Album* album = nullptr;
};

// What a playtest remembers when the game is restarted. Each start of the game is a process of its own, as it is for
// a player, so this lives in memory that they share and holds no pointers.
struct Progress {
    // Notes a view as seen.
    void See(const std::string& view);
    bool HasSeen(const std::string& view) const;

    std::int64_t unixMilliseconds = 0;
    std::size_t nextLine = 0;
    bool restartWanted = false;
    ServerState server;
    int device = 1;  // each has a data folder of its own, and all share the server
    long starts = 0;
    long taps = 0;
    long lives = 0;
    long errors = 0;
    long viewsSeen = 0;
    std::array<char, 256> figures{};        // what a mode adds to the last line
    std::array<char, 512> doing{};          // the script's line under way, so that a start that ends badly says where
    std::array<char, 1 << 14> viewNames{};  // each between two spaces
};
