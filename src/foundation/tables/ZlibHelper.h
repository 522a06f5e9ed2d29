#pragma once

#include <optional>
#include <string>
#include <string_view>

// Inflates zlib streams.
namespace ZlibHelper {
// None when the stream is broken, cut short or inflates beyond anything the game stores.
std::optional<std::string> DeCompressBytes(std::string_view bytes);
}  // namespace ZlibHelper
