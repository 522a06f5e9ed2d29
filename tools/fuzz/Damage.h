#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <string>

// A sound JSON text with some of its values replaced, as the input says. Random bytes would seldom get past the parser,
// and a fuzzer that starts the whole game has few tries.
std::string DamageJson(const std::string& sound, FuzzedDataProvider& input);
