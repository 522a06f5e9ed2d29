/*
 * Rolls a rival's traits once, then changes his assets by one random rate a year until he is past
 * his retirement age.
 */
#include "ranked/race/Rival.h"

#include <utility>

#include "engine/Numbers.h"
#include "engine/Random.h"
#include "ranked/race/RivalTables.h"

namespace {

constexpr double coefficient = 10'000;          // the unit of the extra start cash
constexpr double AddExRushValueStandard = 1e8;  // assets from which rush years come more often

}  // namespace

Rival::Rival(const QualifyingRivalCharacter& character, int age) : character(&character), curAge(age) {
    rushValue = Random::Range(character.rushMin, character.rushMax);
    exRushValue = Random::Range(character.exRushMin, character.exRushMax);
    // The + 1 lets retiredMax itself be drawn, as a whole-number range leaves out its upper bound.
    retiredAge = Random::Range(character.retiredMin, character.retiredMax + 1);
    asset = Random::Range(character.initMoneyMin, character.initMoneyMax + 1) * coefficient +
            character.initMoneyCoefficient;
}

void Rival::NextYear() {
    // With a retiredAge of 60, the year that brings him to 60 still counts, and the next one
    // changes nothing.
    if (++curAge > retiredAge) return;
    // The exchange leaves 0 behind, so the extra is added once, even if the assets cross the limit
    // again.
    if (asset >= AddExRushValueStandard) rushValue += std::exchange(exRushValue, 0);
    const bool rush = static_cast<float>(Random::Range(1, 100)) < rushValue;
    const double incomeRate = (rush ? character->rushIncomeData : character->keepIncomeData)->Roll();
    asset = Round((1 + incomeRate) * asset);
}
