#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The game server's framing: a little-endian total length, a type byte and a UTF-8 body.
inline constexpr std::size_t kFrameHeaderBytes = 5;
inline constexpr std::size_t kMaxFrameBytes = 30720;

std::string EncodeFrame(std::string_view body);

// Cuts a byte stream into frame bodies, however the reads happen to fall.
class FrameReader {
public:
    void Append(std::string_view bytes) { pending_ += bytes; }
    // The next complete body, or none until more bytes come.
    std::optional<std::string> Next();
    // An impossible length was met. Nothing after it can be trusted, so the connection must be dropped.
    bool IsBroken() const { return broken_; }

private:
    std::string pending_;
    bool broken_ = false;
};
