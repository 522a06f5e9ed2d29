/*
 * Turns numbers into text by way of decimal digits and fills patterns with the results. FormatList
 * picks the argument for a field and FormatArg::Write chooses a path by type: a number becomes a
 * Decimal, a style becomes a Layout, and WriteFixed rounds and lays out the digits. Rounding works
 * on the decimal digits and not on the binary value, so the double 1.005 gives 1.01 under "N2".
 */
#include "engine/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/Numbers.h"

namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kLongDigits = 19;

// A number as decimal digits: 0.digits × 10^point. Zero has no digits.
struct Decimal {
    // Positions outside the stored digits read as 0, which pads a number on both sides.
    char DigitAt(int index) const {
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(index)] : '0';
    }

    // If there are only zeros the search gives npos, and npos + 1 wraps to 0, so all digits go.
    void TrimZeros() { digits.erase(digits.find_last_not_of('0') + 1); }

    // 9.996 to 2 decimals is "9996" with point 1, so 3 digits are kept. The 6 rounds up, the
    // trailing nines are dropped, and as nothing is left the number becomes "1" with point 2,
    // which is 10.
    void RoundTo(int decimals) {
        const int kept = point + decimals;
        if (kept >= static_cast<int>(digits.size())) return;
        const bool up = DigitAt(kept) >= '5';
        digits.resize(static_cast<std::size_t>(std::max(kept, 0)));
        if (up) {
            digits.erase(digits.find_last_not_of('9') + 1);
            if (digits.empty()) {
                digits = "1";
                ++point;
            } else {
                ++digits.back();
            }
        }
        TrimZeros();
    }

    bool negative = false;
    std::string digits;
    int point = 0;
};

struct Layout {
    bool grouped = false;
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
};

Decimal ToDecimal(double number, int precision) {
    // 1234.5 at precision 7 prints as "1.234500e+03", giving the digits 12345 and point 4. NaN and
    // infinity print without an exponent, so WriteReal deals with them first.
    const std::string text = fmt::format("{:.{}e}", std::fabs(number), precision - 1);
    const std::size_t exponent = text.find('e');
    Decimal decimal{number < 0, text.substr(0, 1) + text.substr(2, exponent - 2),
                    *Parse<int>(text.substr(exponent + 1)) + 1};
    decimal.TrimZeros();
    return decimal;
}

Decimal ToDecimal(std::int64_t number) {
    // The sign is cut from the text, as negating the lowest 64-bit value would overflow.
    const std::string digits = fmt::to_string(number).substr(number < 0 ? 1 : 0);
    Decimal decimal{number < 0, digits, static_cast<int>(digits.size())};
    decimal.TrimZeros();
    return decimal;
}

Layout ReadStyle(std::string_view style) {
    const char letter = style.front();
    if (letter == 'N' || letter == 'F' || letter == 'n' || letter == 'f') {
        const int decimals = std::clamp(Parse<int>(style.substr(1)).value_or(2), 0, kDoubleDigits);
        return {letter == 'N' || letter == 'n', 1, decimals, decimals};
    }
    const std::string_view whole = style.substr(0, style.find('.'));
    const std::string_view fraction = style.substr(std::min(whole.size() + 1, style.size()));
    const auto zeros = [](std::string_view text) {
        return static_cast<int>(std::count(text.begin(), text.end(), '0'));
    };
    // "#,##0.000" is grouped, with at least 1 whole digit and exactly 3 decimals; "0.##" allows 0
    // to 2 decimals.
    return {whole.find(',') != whole.npos, std::max(zeros(whole), 1), zeros(fraction),
            static_cast<int>(fraction.size())};
}

std::string WriteFixed(Decimal number, const Layout& layout) {
    number.RoundTo(layout.maxDecimals);
    // A value rounded to nothing loses its sign, so -0.004 under "F2" is "0.00".
    if (number.digits.empty()) number = {};
    std::string text = number.negative ? "-" : "";
    for (int left = std::max(number.point, layout.minWhole); left > 0; --left) {
        text += number.DigitAt(number.point - left);
        // The count includes the digit just written: 1234567 gets its commas at left = 7 and left
        // = 4.
        if (layout.grouped && left > 1 && left % 3 == 1) text += ',';
    }
    const int decimals = std::max(layout.minDecimals, static_cast<int>(number.digits.size()) - number.point);
    if (decimals > 0) text += '.';
    for (int i = 0; i < decimals; ++i) text += number.DigitAt(number.point + i);
    return text;
}

std::string WriteNumber(Decimal number, int precision, std::string_view style) {
    if (!style.empty()) return WriteFixed(std::move(number), ReadStyle(style));
    constexpr Layout kAllDigits{.maxDecimals = 2 * kLongDigits};
    const int exponent = number.point - 1;
    // The plain form covers exponents from -4 to precision - 1: 0.0001 is written out, while
    // 0.00001 becomes "1E-05". A 64-bit integer has at most 19 digits, so it never takes the E
    // form.
    if (exponent < precision && exponent > -5) return WriteFixed(std::move(number), kAllDigits);
    number.point = 1;
    return fmt::format("{}E{:+03}", WriteFixed(std::move(number), kAllDigits), exponent);
}

std::string WriteReal(double number, int precision, std::string_view style) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    return WriteNumber(ToDecimal(number, precision), precision, style);
}

}  // namespace

std::string FormatArg::Write(std::string_view style) const {
    if (const auto* number = std::get_if<std::int64_t>(&value_))
        return WriteNumber(ToDecimal(*number), kLongDigits, style);
    if (const auto* number = std::get_if<float>(&value_)) return WriteReal(*number, kFloatDigits, style);
    if (const auto* number = std::get_if<double>(&value_)) return WriteReal(*number, kDoubleDigits, style);
    return std::string(std::get<std::string_view>(value_));
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::string text;
    for (std::size_t close = 0; (close = pattern.find('}')) != pattern.npos; pattern.remove_prefix(close + 1)) {
        // The nearest brace before the closing one opens the field. Filled-in text goes straight
        // to the result, so braces inside an argument are not read as fields.
        const std::size_t open = pattern.rfind('{', close);
        const std::string_view field = open == pattern.npos ? "" : pattern.substr(open + 1, close - open - 1);
        const std::size_t colon = field.find(':');
        const int index = Parse<int>(field.substr(0, colon)).value_or(-1);
        if (index < 0 || index >= static_cast<int>(args.size())) {
            text += pattern.substr(0, close + 1);
        } else {
            text += pattern.substr(0, open);
            text += args.begin()[index].Write(colon == field.npos ? "" : field.substr(colon + 1));
        }
    }
    return text.append(pattern);
}
