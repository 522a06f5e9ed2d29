/*
 * Reads, compares and prints times; unreadable stored text counts as the earliest time, so it
 * gives way to a later new one.
 */
#include "foundation/util/TimeTool.h"

#include <cmath>

#include "engine/Format.h"
#include "engine/Numbers.h"

DateTime TimeTool::ParseOrEarliest(std::string_view text) {
    return DateTime::Parse(text).value_or(DateTime::MinValue());
}

std::string TimeTool::GetNewTime(DateTime newTime, const std::string& oldTime) {
    return !oldTime.empty() && ParseOrEarliest(oldTime) >= newTime ? oldTime : newTime.ToString();
}

std::string TimeTool::TranslateTimeFormat(float time) {
    // Rounding comes before the split, so the parts carry over: 90,061 gives 25 hours and
    // "1.01:01:01". A time of -0.4 becomes 0 and loses its minus.
    const int seconds = RoundToInt(std::abs(time));
    const int minutes = seconds / 60;
    const int hours = minutes / 60;
    std::string text = Format("{0:00}:{1:00}:{2:00}", hours % 24, minutes % 60, seconds % 60);
    if (hours >= 24) text = Format("{0}.{1}", hours / 24, text);
    return time < 0 && seconds > 0 ? "-" + text : text;
}
