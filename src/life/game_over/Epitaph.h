#pragma once

#include <string>
#include <string_view>
#include <vector>

// What is written of a life that has ended.
namespace Epitaph {

// The epitaph of the current life: who, how old, in what house, and what neighbours, spouses and children say.
std::string Write();
// The player, the spouses and the children.
int CountHousehold();

// Retirement is followed by up to twenty years, fewer for every breakdown of the mood.
int DrawAgeAtDeath(int age, int breakdowns);
// The place, from 1, of the last threshold that the reputation reaches; 1 when it reaches none.
int GetRemarkCode(const std::vector<int>& thresholds, int reputation);
// Which of that many devoted spouses speak: all of two or fewer, or else two neighbours.
std::vector<std::size_t> DrawSpeakers(std::size_t candidates);

// What is typed first of a text: a coloured phrase whole, or else one character.
std::string_view FirstKeystroke(std::string_view text);

}  // namespace Epitaph
