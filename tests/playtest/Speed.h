#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Run.h"

class Session;

// Starts the game, in processes of its own, until the player is done.
using PlayFunction = std::function<void(const Options&, Progress&, const std::function<void(Session&)>&)>;

// Measures the figures of docs/testing.md, or only those named, and prints them. False if the game failed meanwhile;
// a figure that misses its mark is no failure.
bool MeasureSpeed(const Options& options, const std::vector<std::string>& keys, const PlayFunction& play);
