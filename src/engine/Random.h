#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// All of the game's chance. A seed gives the same draws on every machine.
namespace Random {

// From min up to but not including max; equal bounds give min.
int Range(int min, int max);
// From min to max, both included.
float Range(float min, float max);

// An index below size; 0 when size is 0.
std::size_t Index(std::size_t size);

// One element. An empty list throws.
template <typename List>
auto& Pick(List& list) {
    return list.at(Index(list.size()));
}

template <typename List>
void Shuffle(List& list) {
    for (std::size_t left = list.size(); left > 1; --left) std::swap(list[left - 1], list[Index(left)]);
}

// A new GUID in its hyphenated lower-case form. It is not one of the seeded draws.
std::string NewGuid();

void Seed(std::uint64_t seed);
// For tests: the next draws give these results, each brought into the range that is asked for.
void Force(const std::vector<double>& results);

}  // namespace Random
