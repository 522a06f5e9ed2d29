// The game server's byte stream, through to rank lists. It gives the same frames however the reads fall.

#include <cstdint>
#include <cstdlib>

#include "online/net/Frame.h"
#include "online/net/JsonTools.h"
#include "online/net/RankingListNationalData.h"

namespace {

// Drains every complete frame after each piece, and stops once the reader is broken. An empty
// stream never enters the loop, so a readSize of 0 does no harm there.
std::vector<std::string> Bodies(std::string_view stream, std::size_t readSize) {
    std::vector<std::string> bodies;
    FrameReader reader;
    for (std::size_t at = 0; at < stream.size() && !reader.IsBroken(); at += readSize) {
        reader.Append(stream.substr(at, readSize));
        while (auto body = reader.Next()) bodies.push_back(*body);
    }
    return bodies;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(data, data + size);
    // The raw bytes try the reader itself; the same bytes inside a proper frame carry on to the
    // message parsing.
    for (const std::string& stream : {bytes, EncodeFrame(bytes)}) {
        const std::vector<std::string> bodies = Bodies(stream, stream.size());
        // One single read and reads of three bytes must give equal frames.
        if (bodies != Bodies(stream, 3)) std::abort();
        for (const std::string& body : bodies) {
            if (const auto message = JsonTools::Split(body)) RankingListNationalData::Read(message->body);
        }
    }
    return 0;
}
