/*
 * Reads and writes numbers and length-prefixed texts over one byte string. Every reader goes
 * through ReadBytes, which moves the position. Writers append at the end and leave the position
 * alone, so writing does not disturb reading.
 */
#include "foundation/tables/Game_MemoryStream.h"

#include <stdexcept>

#include "engine/Utf8.h"

namespace {
constexpr std::size_t kShortTextLimit = 65536;
constexpr std::size_t kLongTextLimit = 655351;

// The limit itself is refused: 65535 bytes still fit the 2-byte length, while 65536 would wrap to
// 0.
void CheckLength(std::size_t length, std::size_t limit) {
    if (length >= limit) throw std::length_error("字符串超出了最大限制");
}
}  // namespace

std::uint16_t Game_MemoryStream::ReadUShort() {
    return static_cast<std::uint16_t>(ReadUnsigned(sizeof(std::uint16_t)));
}

std::int32_t Game_MemoryStream::ReadInt() {
    return static_cast<std::int32_t>(ReadUnsigned(sizeof(std::int32_t)));
}

void Game_MemoryStream::WriteUShort(std::uint16_t value) {
    WriteUnsigned(value, sizeof value);
}

void Game_MemoryStream::WriteInt(std::int32_t value) {
    WriteUnsigned(static_cast<std::uint32_t>(value), sizeof value);
}

std::string Game_MemoryStream::ReadUTF8String() {
    return utf8::Repair(ReadBytes(ReadUShort()));
}

void Game_MemoryStream::WriteUTF8String(std::string_view text) {
    CheckLength(text.size(), kShortTextLimit);
    WriteUShort(static_cast<std::uint16_t>(text.size()));
    bytes += text;
}

std::string Game_MemoryStream::ReadUTF8String_Int() {
    // Kept unsigned, so a negative length turns into a huge one and is refused before ReadBytes
    // allocates for it.
    const std::size_t length = ReadUnsigned(sizeof(std::int32_t));
    CheckLength(length, kLongTextLimit);
    return utf8::Repair(ReadBytes(length));
}

void Game_MemoryStream::WriteUTF8String_Int(std::string_view text) {
    CheckLength(text.size(), kLongTextLimit);
    WriteInt(static_cast<std::int32_t>(text.size()));
    bytes += text;
}

std::string Game_MemoryStream::ReadBytes(std::size_t count) {
    std::string result = bytes.substr(position, count);
    // Advances only by what was there, so position never passes the end, where substr would throw.
    // The resize then pads with zeros: with only the byte 05 left, ReadInt gives 5.
    position += result.size();
    result.resize(count, '\0');
    return result;
}

std::uint32_t Game_MemoryStream::ReadUnsigned(std::size_t width) {
    const std::string digits = ReadBytes(width);
    std::uint32_t value = 0;
    // The low byte comes first: 34 12 reads as 0x1234.
    for (std::size_t i = 0; i < width; ++i) value |= std::uint32_t{static_cast<unsigned char>(digits[i])} << (8 * i);
    return value;
}

void Game_MemoryStream::WriteUnsigned(std::uint32_t value, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
}
