/*
 * Loads ranges of code points from a table and tests whether each character of a text lies in one
 * of them.
 */
#include "foundation/text/Typeface.h"

#include <algorithm>

#include "engine/Utf8.h"
#include "foundation/tables/GameDataTableParser.h"

void Typeface::Load() {
    ReadTable("AutoLanguage", "Typeface.data", [this](const GameDataTableParser& row) {
        ranges.emplace_back(static_cast<char32_t>(row.Long("first")), static_cast<char32_t>(row.Long("last")));
    });
}

bool Typeface::CanDraw(std::string_view text) {
    const auto& ranges = Instance().ranges;
    return std::ranges::all_of(utf8::CodePoints(text), [&](char32_t point) {
        // Finds the first range that starts after the point, so only the one before it can hold
        // the point; this needs rows sorted by first. With ranges 32 to 126 and 160 to 255, point
        // 130 is checked against 126 and fails.
        const auto after = std::ranges::upper_bound(ranges, point, {}, &std::pair<char32_t, char32_t>::first);
        return after != ranges.begin() && point <= std::prev(after)->second;
    });
}
