/*
 * Turns table cells into numbers, flags, texts looked up by key and unescaped strings. The number
 * parsers fall back to 0 and ToUnescape keeps the letter of an escape it can't decode, so a bad
 * cell gives a value, not an error.
 */
#include "foundation/util/Util.h"

#include <charconv>
#include <cmath>

#include "engine/Utf8.h"
#include "foundation/text/MultiLanguageCtrl.h"

namespace {
// Paired by position with the characters below, so both must grow together: n is at index 4, and
// so is the line feed.
constexpr std::string_view kEscapeLetters = "abefnrtv";
constexpr std::string_view kEscapedCharacters = "\a\b\x1B\f\n\r\t\v";

// The value of exactly `count` hex digits at the start of `text`.
std::optional<char32_t> ReadHex(std::string_view text, std::size_t count) {
    if (text.size() < count) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + count;
    // from_chars stops at the first character that is no hex digit, so "4G" ends early and is
    // refused.
    if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
    return value;
}
}  // namespace

std::string Util::ToLanguageText(std::string_view key) {
    return MultiLanguageCtrl::Instance().GetText(key);
}

std::string Util::ToLanguageImg(std::string_view key) {
    return MultiLanguageCtrl::Instance().GetImg(key);
}

std::vector<std::string> Util::ToLanguageList(std::string_view key) {
    // ASCII commas become full-width first, so one split handles a text that mixes both.
    return utf8::Split(utf8::Replace(ToLanguageText(key), ",", "，"), "，");
}

int Util::ToInt(std::string_view str) {
    return Parse<int>(str).value_or(0);
}

std::int64_t Util::ToLong(std::string_view str) {
    return Parse<std::int64_t>(str).value_or(0);
}

float Util::ToFloat(std::string_view str) {
    return Parse<float>(str).value_or(0);
}

double Util::ToDouble(std::string_view str) {
    return Parse<double>(str).value_or(0);
}

bool Util::ToBool(std::string_view str) {
    return str == "yes";
}

std::string Util::NumFormat3(double pDouble) {
    return Format("{0:N0}", pDouble);
}

double Util::FToFloor(float tFloat) {
    return std::floor(tFloat);
}

double Util::DToFloor(double tDouble) {
    return std::floor(tDouble);
}

std::string Util::ToUnescape(std::string_view str) {
    std::string result;
    for (std::size_t i = 0; i < str.size(); ++i) {
        if (str[i] != '\\' || i + 1 == str.size()) {
            result += str[i];
            continue;
        }
        const char letter = str[++i];
        const std::size_t digits = letter == 'u' ? 4 : 2;
        const auto codePoint = letter == 'u' || letter == 'x' ? ReadHex(str.substr(i + 1), digits) : std::nullopt;
        if (codePoint) {
            result += utf8::Encode(*codePoint);
            // Leaves i on the last digit; the loop's own step moves past it.
            i += digits;
        } else {
            const std::size_t known = kEscapeLetters.find(letter);
            result += known == std::string_view::npos ? letter : kEscapedCharacters[known];
        }
    }
    return result;
}
