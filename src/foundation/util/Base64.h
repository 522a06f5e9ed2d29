#pragma once

#include <string>
#include <string_view>

// Standard, padded Base64 (RFC 4648).
namespace Base64 {
std::string Encode(std::string_view bytes);
// Throws std::invalid_argument for a text that is not Base64.
std::string Decode(std::string_view text);
}  // namespace Base64
