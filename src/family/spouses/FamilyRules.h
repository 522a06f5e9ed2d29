#pragma once

#include <cstddef>

// The formulas of dating and married life. A chance runs from 0 to 1; a "share" is a fraction added to 1.
namespace FamilyRules {

inline constexpr int kSetSize = 3;      // Heaven, Earth and Man
inline constexpr int combineLimit = 3;  // the sets that count, each a flower

// The price of the next roll for a date.
double RollPrice(double rollsMade, double share);

// The complete sets among that many combined spouses. A step of 0 makes none.
int SetCount(std::size_t combined, int step);

// Jealousy: the yearly chance for each spouse, the gift that ends its nth fit, and the chance that it leaves after
// being ignored for the nth time.
float AnnoyChance(std::size_t married, std::size_t combined, float modifier);
double PacifyCost(int annoyTime, double share);
float LeavingChance(int notPacifyTime);

float ConceptionChance(int age, float share, bool hasFloor);

}  // namespace FamilyRules
