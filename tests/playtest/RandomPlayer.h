#pragma once

#include <cstdint>

class Session;

// Taps, types and slides at random until the run has that many taps or wants a restart. Now and then the game is
// paused, the clock jumps, or the server goes, comes back or starts a season. A dead end is an error.
void PlayAtRandom(Session& session, std::uint64_t seed, long taps);
