#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Names and provinces that come from a server: another player's in a rank list, the account's, the cloud copy's, and
// the player's own province.
namespace OnlineNames {

// As many whole characters as the server keeps of a name, and as many as the longest name that a player can have
// takes in a row.
inline constexpr std::size_t kMaxCharacters = 32;

// A name as the game shows, stores and sends it: on one line, without control characters or characters that are not
// drawn (zero-width spaces and joiners, soft hyphens, the marks that embed, override or isolate a direction), without
// white space at either end, and cut after kMaxCharacters whole characters. Bytes that are not UTF-8 become the
// replacement character. It reads no further into the text than those characters, however long the text is.
std::string Clean(std::string_view text);

}  // namespace OnlineNames
