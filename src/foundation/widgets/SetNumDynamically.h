#pragma once

#include <string>

#include "engine/Widgets.h"

// A number that counts up or down on screen.
namespace SetNumDynamically {
// Counts from `baseNum` to exactly `targetNum` behind `preStr`, a step a frame, in about `timeNum` seconds.
Routine SetNumByAdding(int targetNum, float timeNum, Handle<ui::Text> targetText, std::string preStr = {},
                       float baseNum = 0);
}  // namespace SetNumDynamically
