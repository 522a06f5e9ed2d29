#pragma once

#include <cstddef>

#include "online/Names.h"

namespace server {

// The longest name or province that the server keeps, in characters, as the game cuts them: one player's long name
// cannot crowd the others out of a rank list.
inline constexpr std::size_t kMaxNameCharacters = OnlineNames::kMaxCharacters;

// A name as the server keeps it, looks it up and answers it is a name as the game cleans it, by the very same function:
// an account's name, and the names and provinces of rank lists.
inline constexpr auto CleanName = &OnlineNames::Clean;

}  // namespace server
