#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Names as the game and its servers keep them: the player's name as it is typed, the login's name, other players' names
// in rank lists, the account's and the cloud copy's names, and the provinces. The game and the local server both clean
// them with this one function, so that a name is the same on both sides and two names that look alike are one.
namespace OnlineNames {

// As many whole characters as the server keeps of a name, and as many as the longest name that a player can have
// takes in a row.
inline constexpr std::size_t kMaxCharacters = 32;

// A name on one line: line breaks become spaces; control characters go, and so do the characters that are drawn as
// nothing (zero-width spaces and joiners, soft hyphens, the marks that embed, override or isolate a direction,
// variation selectors, the Hangul fillers and the blank braille pattern); white space goes at either end; and it is cut
// after kMaxCharacters whole characters. A name with nothing visible left, only spaces and marks that sit on no letter,
// is empty. Bytes that are not UTF-8 become the replacement character. It reads no further into the text than the
// characters that it keeps and those that it drops before them, however long the text is.
std::string Clean(std::string_view text);

}  // namespace OnlineNames
