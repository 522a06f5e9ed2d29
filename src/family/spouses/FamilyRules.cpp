#include "family/spouses/FamilyRules.h"

#include <algorithm>
#include <cmath>

#include "engine/Numbers.h"

namespace FamilyRules {

double RollPrice(double rollsMade, double share) {
    constexpr double rollFereN = 500;  // the first price
    constexpr double rollFrerP = 2;    // its growth
    return static_cast<double>(RoundToLong(rollFereN * std::pow(rollFrerP, rollsMade))) * (1 + share);
}

int SetCount(std::size_t combined, int step) {
    return step == 0 ? 0 : static_cast<int>(combined) / step;
}

float AnnoyChance(std::size_t married, std::size_t combined, float modifier) {
    constexpr float kPerSpouse = 0.05f;
    constexpr float kCalm = 0.13f;  // only harmony mode leaves a remainder to earn it
    return std::max(
        0.0f, kPerSpouse * static_cast<float>(married) - kCalm * static_cast<float>(combined % kSetSize) + modifier);
}

double PacifyCost(int annoyTime, double share) {
    constexpr double kFirstGift = 1000;
    constexpr double kGrowth = 4;
    // Discounts that add up past the whole price make the gift free; they never pay the player.
    return std::pow(kGrowth, annoyTime - 1) * kFirstGift * std::max(0.0, 1 + share);
}

float LeavingChance(int notPacifyTime) {
    constexpr float kBase = 0.2f;
    constexpr float kPerSlight = 0.1f;
    return kBase + kPerSlight * static_cast<float>(notPacifyTime);
}

float ConceptionChance(int age, float share, bool hasFloor) {
    constexpr float kBase = 0.7f;
    constexpr float kLossPerYear = 0.007f;
    constexpr float kFloor = 0.2f;
    const float chance = (1 + share) * (kBase - kLossPerYear * static_cast<float>(age));
    return hasFloor ? std::max(chance, kFloor) : chance;
}

}  // namespace FamilyRules
