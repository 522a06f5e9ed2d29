#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Format.h"
#include "engine/Numbers.h"

// Conversions of table cells, and the lookup of texts and pictures by key.
namespace Util {
// The text of a key, with {0}, {1}… filled from `args`. Empty, and logged, for an unknown key.
std::string ToLanguageText(std::string_view key);
template <class... Args>
std::string ToLanguageText(std::string_view key, const Args&... args) {
    return Format(ToLanguageText(key), args...);
}
// The resource path of a picture key. Empty, and logged, for an unknown key.
std::string ToLanguageImg(std::string_view key);
// The text of a key, cut at its ASCII and full-width commas.
std::vector<std::string> ToLanguageList(std::string_view key);

// What does not parse gives 0.
int ToInt(std::string_view str);
std::int64_t ToLong(std::string_view str);
float ToFloat(std::string_view str);
double ToDouble(std::string_view str);
// True for "yes" alone.
bool ToBool(std::string_view str);

// "1,234,568"
std::string NumFormat3(double pDouble);
double FToFloor(float tFloat);
double DToFloor(double tDouble);

// Replaces \n, \t, \u4E2D and the like by the characters they stand for.
std::string ToUnescape(std::string_view str);
}  // namespace Util
