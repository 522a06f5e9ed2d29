#pragma once

#include <string>

// Overwrites the page of the preference store's key index with bytes that are no page, and tells a connection that is
// open on the store that the file has changed. The table itself still reads whole; a write, or the store's own check,
// finds the damage.
void DamageKeyIndex(const std::string& file);
