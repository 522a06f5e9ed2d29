/*
 * Turns doubles into whole numbers without an undefined cast, and text into numbers. Each
 * conversion rounds in its own way and then goes through Saturate, which does the narrowing. Parse
 * stands apart and answers a failure with an empty optional.
 */
#include "engine/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/Utf8.h"

namespace {

template <typename Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    // As a double, the largest std::int64_t becomes 2^63, one too many, so equality must saturate
    // too.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

}  // namespace

double Round(double value) {
    return std::nearbyint(value);
}

int RoundToInt(double value) {
    return Saturate<int>(Round(value));
}
int FloorToInt(double value) {
    return Saturate<int>(std::floor(value));
}
int CeilToInt(double value) {
    return Saturate<int>(std::ceil(value));
}
int TruncateToInt(double value) {
    return Saturate<int>(value);
}
std::int64_t RoundToLong(double value) {
    return Saturate<std::int64_t>(Round(value));
}
std::int64_t FloorToLong(double value) {
    return Saturate<std::int64_t>(std::floor(value));
}
std::int64_t TruncateToLong(double value) {
    return Saturate<std::int64_t>(value);
}

template <typename Number>
std::optional<Number> Parse(std::string_view text) {
    const std::string trimmed = utf8::Trim(text);
    // std::from_chars takes no leading plus. "+5" is read from the 5, while "+-5" keeps its plus
    // and so fails instead of giving -5.
    const char* begin = trimmed.data() + (trimmed.starts_with('+') && !trimmed.starts_with("+-") ? 1 : 0);
    const char* end = trimmed.data() + trimmed.size();
    Number number{};
    const auto result = std::from_chars(begin, end, number);
    // "12px" stops short of the end, and "inf" parses as a double but is not finite; both give
    // nothing.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(static_cast<double>(number)))
        return std::nullopt;
    return number;
}

template std::optional<int> Parse(std::string_view);
template std::optional<std::int64_t> Parse(std::string_view);
template std::optional<float> Parse(std::string_view);
template std::optional<double> Parse(std::string_view);
