#pragma once

#include <functional>

// Tries one input in a process of its own, since the game starts only once in each, and tells the fuzzer what code ran
// there. Aborts if the trial crashes or returns false.
void TryInIsolation(const std::function<bool()>& trial);
