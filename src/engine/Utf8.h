#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 everywhere, and is counted and cut by code points.
namespace utf8 {

std::size_t Length(std::string_view text);
std::string Substring(std::string_view text, std::size_t start, std::size_t count = std::string::npos);
// One string for each code point.
std::vector<std::string> Characters(std::string_view text);
std::string Encode(char32_t codePoint);
// Cuts the first code point off a text that is not empty: the replacement character for a byte that is not valid UTF-8.
char32_t TakeCodePoint(std::string_view& text);
// The code points of the text, with the replacement character for each byte that is not valid UTF-8.
std::u32string CodePoints(std::string_view text);
// Puts the replacement character in the place of each byte that is not valid UTF-8.
std::string Repair(std::string_view bytes);

// Without the white space at both ends, the full-width space included.
std::string Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

}  // namespace utf8
