#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "online/Names.h"

namespace server {

// The longest name or province that the server keeps, in characters, as the game cuts them: one player's long name
// cannot crowd the others out of a rank list.
inline constexpr std::size_t kMaxNameCharacters = OnlineNames::kMaxCharacters;

// A name as the server keeps it: on one line, without control characters or characters that are not drawn (such as
// zero-width spaces and the marks that turn the direction of text), without white space at either end, and cut after
// whole characters. Empty when nothing visible is left.
std::string CleanName(std::string_view text);

}  // namespace server
