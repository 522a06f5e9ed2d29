/*
 * Builds frames for sending and cuts received ones off the front of a growing buffer; the length
 * counts the five header bytes too.
 */
#include "online/net/Frame.h"

namespace {

constexpr std::size_t kLengthBytes = 4;
constexpr char kMessageType = 2;

}  // namespace

std::string EncodeFrame(std::string_view body) {
    const std::size_t length = kFrameHeaderBytes + body.size();
    std::string frame;
    // Lowest byte first: a body of 300 bytes has length 305, written as 49, 1, 0, 0.
    for (std::size_t i = 0; i < kLengthBytes; ++i) frame += static_cast<char>(length >> (8 * i));
    frame += kMessageType;
    return frame.append(body);
}

std::optional<std::string> FrameReader::Next() {
    if (pending_.size() < kLengthBytes) return std::nullopt;
    std::size_t length = 0;
    for (std::size_t i = 0; i < kLengthBytes; ++i) {
        // Without the unsigned cast, a byte of 0x80 or more could widen to a negative number and
        // spoil the length.
        length |= std::size_t{static_cast<unsigned char>(pending_[i])} << (8 * i);
    }
    // A length below 5 would make the subtraction further down wrap around. Exactly 5 is a valid
    // frame with an empty body.
    broken_ = length < kFrameHeaderBytes || length > kMaxFrameBytes;
    if (broken_ || pending_.size() < length) return std::nullopt;

    std::string body = pending_.substr(kFrameHeaderBytes, length - kFrameHeaderBytes);
    pending_.erase(0, length);
    return body;
}
