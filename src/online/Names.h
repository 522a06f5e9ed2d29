#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

// Names and provinces that come from a server: another player's in a rank list, the account's, the cloud copy's, and
// the player's own province.
namespace OnlineNames {

// What a name loses or changes, whoever cleans it: the game as it takes names from a server, and the local server as it
// keeps them.
inline bool BreaksTheLine(char32_t c) {
    return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == 0x85 || c == 0x2028 || c == 0x2029;
}

inline bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// The characters of Unicode's format category: they are not drawn, but change how the others are (joiners, zero-width
// spaces, soft hyphens, the marks that embed, override or isolate a direction), so that a name with one in it would
// look like another's.
inline bool IsFormat(char32_t c) {
    constexpr std::array<std::pair<char32_t, char32_t>, 21> kRanges{{
        {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
        {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
        {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
        {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
        {0xE0020, 0xE007F},
    }};
    return std::ranges::any_of(kRanges, [c](const auto& range) { return c >= range.first && c <= range.second; });
}

// As many whole characters as the server keeps of a name, and as many as the longest name that a player can have
// takes in a row.
inline constexpr std::size_t kMaxCharacters = 32;

// A name as the game shows, stores and sends it: on one line, without control characters or characters that are not
// drawn (zero-width spaces and joiners, soft hyphens, the marks that embed, override or isolate a direction), without
// white space at either end, and cut after kMaxCharacters whole characters. Bytes that are not UTF-8 become the
// replacement character. It reads no further into the text than those characters, however long the text is.
std::string Clean(std::string_view text);

}  // namespace OnlineNames
