#pragma once

#include <string>

// The values that a script may read and set: the life's `cash`, `reputation`, `mood` and `age`; any field of the
// profile, as `diamond` or `hookSave.money` or `isUnlockFere_Store.2`; and `pref.KEY` for the preference store.
// Texts stand as they are, everything else as JSON. An unknown name throws.
std::string GetField(const std::string& name);
void SetField(const std::string& name, const std::string& value);
