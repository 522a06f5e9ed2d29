#include "online/Names.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/Utf8.h"

namespace OnlineNames {
namespace {

bool BreaksTheLine(char32_t c) {
    return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// The characters of Unicode's format category: they are not drawn, but change how the others are.
bool IsFormat(char32_t c) {
    constexpr std::array<std::pair<char32_t, char32_t>, 21> kRanges{{
        {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
        {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
        {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
        {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
        {0xE0020, 0xE007F},
    }};
    return std::ranges::any_of(kRanges, [c](const auto& range) { return c >= range.first && c <= range.second; });
}

bool IsSpace(char32_t c) {
    return c == ' ' || c == 0xA0 || c == 0x3000;
}

}  // namespace

std::string Clean(std::string_view text) {
    std::u32string kept;
    while (!text.empty() && kept.size() < kMaxCharacters) {
        char32_t c = utf8::TakeCodePoint(text);
        if (BreaksTheLine(c)) c = ' ';
        if (IsControl(c) || IsFormat(c) || (kept.empty() && IsSpace(c))) continue;
        kept += c;
    }
    while (!kept.empty() && IsSpace(kept.back())) kept.pop_back();
    std::string name;
    for (const char32_t c : kept) name += utf8::Encode(c);
    return name;
}

}  // namespace OnlineNames
