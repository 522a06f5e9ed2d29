#pragma once

#include <cstdint>

class Session;

// Taps, types and slides at random, now and then pausing, jumping the clock or restarting, until the run has that many
// taps or wants a restart. A dead end throws.
void PlayAtRandom(Session& session, std::uint64_t seed, long taps);
