/*
 * Applies a repeating XOR key, built at compile time from hexadecimal digits, to a byte string.
 */
#include "foundation/tables/Scramble.h"

#include <array>
#include <string_view>

namespace {
constexpr std::size_t kKeyLength = 22;
constexpr std::string_view kKeyDigits = LEDGER_SCRAMBLE_KEY;
static_assert(kKeyDigits.size() == 2 * kKeyLength);

constexpr int HexValue(char digit) {
    // Setting bit 0x20 makes a letter lower case, so 'F' and 'f' both give 15.
    return digit <= '9' ? digit - '0' : (digit | 0x20) - 'a' + 10;
}

constexpr auto xorScale = [] {
    std::array<char, kKeyLength> key{};
    for (std::size_t i = 0; i < kKeyLength; ++i) {
        key[i] = static_cast<char>(HexValue(kKeyDigits[2 * i]) * 16 + HexValue(kKeyDigits[2 * i + 1]));
    }
    return key;
}();
}  // namespace

std::string Scramble(std::string bytes) {
    // The key starts over with each call, so bytes scrambled as one piece must be restored from
    // their first byte on.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ xorScale[i % kKeyLength]);
    return bytes;
}
