#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// To the nearest whole number, halves to the even neighbour.
double Round(double value);

// Conversions that saturate at the ends of the type; what is not a number gives 0.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int TruncateToInt(double value);
std::int64_t RoundToLong(double value);
std::int64_t FloorToLong(double value);
std::int64_t TruncateToLong(double value);

// Reads the whole text, less surrounding blanks, as an int, std::int64_t, float or double, whatever the locale.
template <typename Number>
std::optional<Number> Parse(std::string_view text);
