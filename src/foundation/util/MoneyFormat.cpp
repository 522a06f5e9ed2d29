#include "foundation/util/MoneyFormat.h"

#include <algorithm>

#include "foundation/util/Util.h"

namespace {
constexpr int lowestScale = 6;  // the power of ten from which a suffix is shown
constexpr int kGroupDigits = 3;
constexpr std::string_view kNamedScales = "MBT";
constexpr std::size_t kLetters = 26;
constexpr std::size_t kDecimals = 2;

std::string ScaleOf(int power) {
    const auto step = static_cast<std::size_t>((power - lowestScale) / kGroupDigits);
    if (step < kNamedScales.size()) return std::string(kNamedScales.substr(step, 1));
    const std::size_t lettered = step - kNamedScales.size();
    std::string suffix(lettered / kLetters + 1, static_cast<char>('a' + lettered % kLetters));
    return suffix;
}

// Amounts below a thousand show three decimals, unless the first two are zero.
std::string WithoutScale(double money, int power) {
    std::string exact = Format("{0:N3}", money);
    if (power < kGroupDigits && exact.find(".00") == std::string::npos) return exact;
    return Util::NumFormat3(money);
}

// The leading digits of `plain` with two decimals, cut rather than rounded.
std::string LeadingDigits(const std::string& plain, int power) {
    const std::size_t exponent = plain.find('E');
    const auto wholeDigits = static_cast<std::size_t>(power % kGroupDigits) + 1;
    std::string digits = plain.substr(0, exponent);
    std::erase(digits, '.');
    digits.resize(wholeDigits + kDecimals, '0');

    // A single digit keeps its ".00" until the exponent form takes over: "1.00M" but "12M" and "1a".
    const bool keepsZeros = wholeDigits == 1 && exponent == std::string::npos;
    if (!keepsZeros && digits.ends_with("00")) return digits.substr(0, wholeDigits);
    return digits.insert(wholeDigits, ".");
}
}  // namespace

std::string MoneyFormat::Default(double unformatted) {
    const MoneyDetail detail = GetNumberDetails(unformatted);
    return detail.FormattedNumber + detail.Scale;
}

std::string MoneyFormat::Default(std::string_view unformatted) {
    return Default(Util::ToDouble(unformatted));
}

MoneyDetail MoneyFormat::GetNumberDetails(double money) {
    const std::string plain = ToText(money);
    const int power = DigitCount(plain) - 1;
    if (power < lowestScale) return {money, WithoutScale(money, power), ""};
    return {money, LeadingDigits(plain, power), ScaleOf(power)};
}

int MoneyFormat::DigitCount(std::string_view sNum) {
    const std::size_t plus = sNum.find('+', 1);
    if (plus != std::string_view::npos) return Util::ToInt(sNum.substr(plus)) + 1;
    return static_cast<int>(std::min(sNum.find('.'), sNum.size()));
}
