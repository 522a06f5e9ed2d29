/*
 * Percent-encodes a text byte by byte, so that a UTF-8 character of several bytes becomes several
 * escapes.
 */
#include "online/services/Url.h"

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string encoded;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (kPlain.find(character) != std::string_view::npos) {
            encoded += character;
        } else {
            // The unsigned byte keeps both indices within 0 to 15: 0xE4 is 228, which gives 14 and
            // 4, so %E4.
            encoded += {'%', kHex[byte / 16], kHex[byte % 16]};
        }
    }
    return encoded;
}
