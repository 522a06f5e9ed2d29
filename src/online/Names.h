#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Names as the game and its servers keep them: the player's name as it is typed, the login's name, other players' names
// in rank lists, the account's and the cloud copy's names, and the provinces. The game and the local server both clean
// them with this one function, so that a name is the same on both sides and two names that look alike are one.
namespace OnlineNames {

// As many characters as the server keeps of a name, and as many as the longest name that a player can have takes in a
// row. A letter and the marks on it are kept whole or not at all.
inline constexpr std::size_t kMaxCharacters = 32;

// A name on one line, and one text for every way of writing it: line breaks become spaces; control characters go, and
// so do the characters that are drawn as nothing (zero-width spaces and joiners, soft hyphens, the marks that embed,
// override or isolate a direction, variation selectors, the Hangul fillers and the blank braille pattern); every
// space, the no-break and ideographic spaces among them, is a plain space, a run of them is one, and none is left at
// either end; and the rest is composed as Unicode composes canonically (NFC), so that a letter typed with its accent
// apart, a sign that is a letter (the Kelvin, Ångström and Ohm signs), two accents in either order and Hangul in
// jamo or syllables are each one text. It is cut after kMaxCharacters characters, before the letter whose marks would
// pass them. A name with nothing visible left, only spaces and marks that sit on no letter, is empty. Bytes that are
// not UTF-8 become the replacement character. It reads no further into the text than the characters that it keeps,
// those that it drops before them and the letter with its marks that passes the cut, however long the text is.
std::string Clean(std::string_view text);

// As much of a text as a field that holds so many characters takes, with what it keeps as it was typed: counted as
// Clean counts them (composed, a run of spaces as one, what is drawn as nothing as none), and cut before the letter
// whose marks would pass them, so that a name typed one way or another is cut at the same letter.
std::string Fit(std::string_view text, std::size_t characters);

}  // namespace OnlineNames
