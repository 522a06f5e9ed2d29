/*
 * Inflates a zlib stream chunk by chunk into a growing string and returns it only if the stream
 * reached its end.
 */
#include "foundation/tables/ZlibHelper.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>

namespace {
constexpr std::size_t kMaxInflatedSize = std::size_t{32} << 20;
constexpr std::size_t kChunkSize = 16384;
}  // namespace

std::optional<std::string> ZlibHelper::DeCompressBytes(std::string_view bytes) {
    z_stream stream{};
    // The size is tested before inflateInit, so an oversized input leaves nothing to free, and the
    // cast to uInt below cannot overflow.
    if (bytes.size() > kMaxInflatedSize || inflateInit(&stream) != Z_OK) return std::nullopt;
    // Frees zlib's inner state on each return below; the z_stream itself lives on the stack.
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> cleanUp(&stream, inflateEnd);
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());

    std::string result;
    std::array<char, kChunkSize> chunk{};
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = kChunkSize;
        // A stream cut short runs out of input and gives Z_BUF_ERROR, which ends the loop without
        // Z_STREAM_END.
        status = inflate(&stream, Z_NO_FLUSH);
        result.append(chunk.data(), kChunkSize - stream.avail_out);
        if (result.size() > kMaxInflatedSize) return std::nullopt;
    }
    if (status != Z_STREAM_END) return std::nullopt;
    return result;
}
