/*
 * Walks UTF-8 text one code point at a time. SequenceSize judges the bytes at the front,
 * TakeCharacter cuts that many off the view, and the counting, cutting and decoding functions
 * repeat this until the view is empty. A byte that starts no well-formed sequence is taken alone,
 * so malformed input is still used up. Trim, Replace and Split compare whole byte strings instead.
 */
#include "engine/Utf8.h"

#include <array>

namespace utf8 {
namespace {

// The bytes of the well-formed sequence that the text starts with; 0 when it starts with none.
std::size_t SequenceSize(std::string_view text) {
    // The text must not be empty here; the loops below test for that before each call.
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) return 1;
    // 0x80 to 0xC1 cannot lead: they are continuation bytes or would spell ASCII in two bytes.
    // From 0xF5 on, the value would pass 0x10FFFF.
    const std::size_t size = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    if (size == 0 || text.size() < size) return 0;
    // The shift leaves the lead's payload bits. For 0xC3 0xA9, 0xC3 & 0x1F is 3, and 3 << 6 | 0x29
    // gives 0xE9.
    char32_t codePoint = lead & (0x7FU >> size);
    for (std::size_t i = 1; i < size; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0U) != 0x80) return 0;
        codePoint = codePoint << 6U | (next & 0x3FU);
    }
    // Indexed by size: the least value that needs so many bytes. 0xE0 0x80 0x80 decodes to 0,
    // below 0x800, and is refused as overlong.
    constexpr std::array<char32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return codePoint < kSmallest[size] || codePoint > 0x10FFFF || surrogate ? 0 : size;
}

// Cuts the first character off the text. A stray byte counts as one.
std::string_view TakeCharacter(std::string_view& text) {
    const std::size_t size = SequenceSize(text);
    const std::string_view character = text.substr(0, size == 0 ? 1 : size);
    text.remove_prefix(character.size());
    return character;
}

}  // namespace

std::size_t Length(std::string_view text) {
    std::size_t length = 0;
    for (; !text.empty(); ++length) TakeCharacter(text);
    return length;
}

std::string Substring(std::string_view text, std::size_t start, std::size_t count) {
    // A start past the end leaves nothing to take, and the default count simply outlasts the text.
    for (; start > 0 && !text.empty(); --start) TakeCharacter(text);
    std::string piece;
    for (; count > 0 && !text.empty(); --count) piece += TakeCharacter(text);
    return piece;
}

std::vector<std::string> Characters(std::string_view text) {
    std::vector<std::string> characters;
    while (!text.empty()) characters.emplace_back(TakeCharacter(text));
    return characters;
}

std::string Encode(char32_t codePoint) {
    if (codePoint < 0x80) return {static_cast<char>(codePoint)};
    const std::size_t size = codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
    std::string bytes(size, '\0');
    // Fills from the last byte, six bits at a time, until the lead's bits remain: 0x20AC gives
    // 0xAC, then 0x82, then 0xE2.
    for (std::size_t i = size - 1; i > 0; --i, codePoint >>= 6U)
        bytes[i] = static_cast<char>(0x80U | (codePoint & 0x3FU));
    bytes[0] = static_cast<char>(0xF00U >> size | codePoint);
    return bytes;
}

char32_t TakeCodePoint(std::string_view& text) {
    // Measured before the cut, because TakeCharacter moves the view on and returns one byte for a
    // stray byte and for ASCII alike.
    const std::size_t size = SequenceSize(text);
    const std::string_view character = TakeCharacter(text);
    if (size == 0) return U'\ufffd';
    // A single byte keeps all seven bits; shifting by its size of 1 would turn 0x61 into 0x21.
    char32_t point = static_cast<unsigned char>(character[0]) & (0x7FU >> (size == 1 ? 0 : size));
    for (std::size_t i = 1; i < size; ++i) point = point << 6U | (static_cast<unsigned char>(character[i]) & 0x3FU);
    return point;
}

std::u32string CodePoints(std::string_view text) {
    std::u32string points;
    while (!text.empty()) points += TakeCodePoint(text);
    return points;
}

std::string Repair(std::string_view bytes) {
    std::string text;
    while (!bytes.empty()) {
        const bool valid = SequenceSize(bytes) != 0;
        const std::string_view character = TakeCharacter(bytes);
        text += valid ? character : "\ufffd";
    }
    return text;
}

std::string Trim(std::string_view text) {
    constexpr std::array<std::string_view, 8> kBlanks{" ", "\t", "\n", "\r", "\v", "\f", "\u00a0", "\u3000"};
    // One pass tries each blank once per end, so mixed runs need more: of " \t a" the first pass
    // leaves " a" and the second "a". It stops when a pass removes nothing.
    for (std::size_t before = 0; before != text.size();) {
        before = text.size();
        for (const std::string_view blank : kBlanks) {
            if (text.starts_with(blank)) text.remove_prefix(blank.size());
            if (text.ends_with(blank)) text.remove_suffix(blank.size());
        }
    }
    return std::string(text);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // An empty `from` would match at 0 forever, so it skips the loop and the text comes back
    // unchanged. Inserted text is not searched again, so `to` may contain `from`.
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != text.npos;
         text.remove_prefix(at + from.size())) {
        replaced.append(text.substr(0, at)).append(to);
    }
    return replaced.append(text);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // "a,,b" cut at "," gives "a", "" and "b". An empty separator gives the whole text as one
    // piece.
    for (std::size_t at = 0; !separator.empty() && (at = text.find(separator)) != text.npos;
         text.remove_prefix(at + separator.size())) {
        pieces.emplace_back(text.substr(0, at));
    }
    pieces.emplace_back(text);
    return pieces;
}

}  // namespace utf8
