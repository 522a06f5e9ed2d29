#pragma once

#include <string_view>
#include <vector>

#include "foundation/player/Enums.h"

class Hands;

// What the careful player does with his lives.
struct Career {
    using Habit = void (*)(Hands&);

    // An unknown name throws.
    static const Career& Named(std::string_view name);

    std::string_view name;
    std::vector<Habit> habits;  // every year, in the order of their claims on his cash
    bool learns = false;        // spends his talent points between lives
    bool races = false;         // always at the lowest level
    bool searches = false;      // for money made from nothing, in an early, a middle and a late year of each life
    Drama_Season scenario = Drama_Season::None;
};
