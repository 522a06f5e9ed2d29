#pragma once

#include <string>
#include <string_view>

// An amount split for display: 1,234,567 is "1.23" and "M".
struct MoneyDetail {
    double Number = 0;
    std::string FormattedNumber;
    std::string Scale;
};

// The port's money texts, with the suffixes M, B, T, then a…z, aa…zz and so on for every further thousandfold.
namespace MoneyFormat {
std::string Default(double unformatted);
std::string Default(std::string_view unformatted);
MoneyDetail GetNumberDetails(double money);
// The digits before the point of a number's plain text, which may be in exponent form.
int DigitCount(std::string_view sNum);
}  // namespace MoneyFormat
