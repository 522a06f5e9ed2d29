#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

// A text or a number to be written.
class FormatArg {
public:
    FormatArg(const std::string& text) : value_(std::string_view(text)) {}
    FormatArg(std::string_view text) : value_(text) {}
    FormatArg(const char* text) : value_(std::string_view(text)) {}
    FormatArg(std::integral auto number) : value_(static_cast<std::int64_t>(number)) {}
    FormatArg(float number) : value_(number) {}
    FormatArg(double number) : value_(number) {}

    std::string Write(std::string_view style) const;

private:
    std::variant<std::string_view, std::int64_t, float, double> value_;
};

// Writes a number. Without a style a double has at most 15 significant digits and a float 7, and takes the form
// "1.5E+20" beyond them. The styles round halves away from zero:
//   "N0", "N1", …               group separators and that many decimals
//   "F0", "F1", …               that many decimals
//   "00", "0.##", "#,##0.000"   a picture: 0 is a digit that is always written, # one that is written if needed
inline std::string ToText(FormatArg number, std::string_view style = {}) {
    return number.Write(style);
}

// Fills "{0}", "{1:N0}", … with the arguments. Whatever names no argument stays as it is.
std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, {FormatArg(args)...});
}
