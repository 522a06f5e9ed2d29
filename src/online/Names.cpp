#include "online/Names.h"

#include "engine/Utf8.h"

namespace OnlineNames {
namespace {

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
