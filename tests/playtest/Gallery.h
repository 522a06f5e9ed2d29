#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Run.h"

class Script;

using ScriptRunner = std::function<void(const Options&, Progress&, const Script&)>;

// Plays the scripts (all that there are, if none is named), each on a fresh profile, and leaves a picture of every
// panel in the folder. Names the panels that never showed; true if there is none and no script failed.
bool MakeGallery(Options options, const std::string& folder, std::vector<std::string> scripts, const ScriptRunner& run);
