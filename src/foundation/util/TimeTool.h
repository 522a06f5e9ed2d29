#pragma once

#include <string>
#include <string_view>

#include "engine/DateTime.h"

// Times as they are stored and shown.
namespace TimeTool {
// A stored date and time; the earliest time there is when the text cannot be read.
DateTime ParseOrEarliest(std::string_view text);
// The later of the two as text, so that a stored time only moves forward.
std::string GetNewTime(DateTime newTime, const std::string& oldTime);
// Seconds as "hh:mm:ss", from a day on as "d.hh:mm:ss".
std::string TranslateTimeFormat(float time);
}  // namespace TimeTool
