#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/Widgets.h"

// Chooses controls at random, with dice of its own that leave the game's draws alone. It leans towards what it has used
// least, so that it comes everywhere, and towards the next year, so that lives come to their end.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed);

    std::size_t Below(std::size_t count) { return generator_() % count; }
    bool OneIn(std::size_t count) { return Below(count) == 0; }

    // The list must not be empty.
    ui::Control& Choose(const std::vector<ui::Control*>& controls);

    // Now and then fills or empties the profile's purses, or makes a life rich and famous, as random taps never would.
    void TemptFortune();

private:
    std::mt19937_64 generator_;
    const std::size_t tapsPerYear_;
    std::map<std::string, int> uses_;
};
