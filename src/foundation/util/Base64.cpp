/*
 * Converts between bytes and Base64 text through a small bit buffer. Both directions push new bits
 * in at the low end, and held counts the low bits still waiting. Bits already used stay higher up
 * in the buffer, where the mask or the cast to char cuts them off.
 */
#include "foundation/util/Base64.h"

#include <cstdint>
#include <stdexcept>

namespace {
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;
constexpr std::uint32_t kDigitMask = 0x3F;
constexpr std::size_t kGroupLength = 4;
}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int held = 0;
    for (const char byte : bytes) {
        bits = bits << kByteBits | static_cast<unsigned char>(byte);
        for (held += kByteBits; held >= kDigitBits; held -= kDigitBits) {
            text += kAlphabet[bits >> (held - kDigitBits) & kDigitMask];
        }
    }
    // For the single byte 0x4D the loop writes T and still holds the bits 01; they are filled up
    // to 010000, which is Q, and padding makes it TQ==.
    if (held > 0) text += kAlphabet[bits << (kDigitBits - held) & kDigitMask];
    while (text.size() % kGroupLength != 0) text += '=';
    return text;
}

std::string Base64::Decode(std::string_view text) {
    if (text.size() % kGroupLength != 0) throw std::invalid_argument("not Base64: wrong length");
    // Takes off at most two signs; a third is left for the loop, which throws on it.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

    std::string bytes;
    std::uint32_t bits = 0;
    int held = 0;
    for (const char digit : text) {
        const std::size_t value = kAlphabet.find(digit);
        if (value == std::string_view::npos) throw std::invalid_argument("not Base64: unknown character");
        bits = bits << kDigitBits | static_cast<std::uint32_t>(value);
        held += kDigitBits;
        if (held >= kByteBits) {
            held -= kByteBits;
            // For TQ== there are 12 bits after the Q: the upper 8 give 0x4D, and the last 4 are
            // dropped.
            bytes += static_cast<char>(bits >> held);
        }
    }
    return bytes;
}
