#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

// A growable byte stream with little-endian readers and writers. Bytes past the end read as zero.
class Game_MemoryStream {
public:
    Game_MemoryStream() = default;
    explicit Game_MemoryStream(std::string bytes) : bytes(std::move(bytes)) {}

    const std::string& ToArray() const { return bytes; }
    std::size_t Remaining() const { return bytes.size() - position; }

    // Numbers.
    std::uint16_t ReadUShort();
    std::int32_t ReadInt();
    void WriteUShort(std::uint16_t value);
    void WriteInt(std::int32_t value);

    // Texts behind a 2-byte length, and behind a 4-byte length. An overlong text throws std::length_error.
    std::string ReadUTF8String();
    void WriteUTF8String(std::string_view text);
    std::string ReadUTF8String_Int();
    void WriteUTF8String_Int(std::string_view text);

private:
    std::string ReadBytes(std::size_t count);
    std::uint32_t ReadUnsigned(std::size_t width);
    void WriteUnsigned(std::uint32_t value, std::size_t width);

    std::string bytes;
    std::size_t position = 0;
};
