/*
 * Draws the duel's opponents from their table, rolls a figure for each and judges the player's
 * figure against it. InitRealValue must have run before DoChallenge, as GetFactList sees to; until
 * then realValue is 0.
 */
#include "ranked/duel/ChallengeData.h"

#include <cmath>

#include "engine/Numbers.h"
#include "engine/Random.h"

void ChallengeData::InitRealValue() {
    // The + 1 gives max its share of the roll, as truncation drops the fraction: with 3 and 5, a
    // roll of 5.7 becomes 5.
    const double units = std::trunc(Random::Range(static_cast<float>(min), static_cast<float>(max) + 1));
    realValue = TruncateToLong(units * unit);
}

bool ChallengeData::DoChallenge(double playerValue) const {
    // GetPlayerValue answers -1 for an unknown type, which must lose even under "<=".
    if (playerValue < 0) return false;
    const auto target = static_cast<double>(realValue);
    const char relation = playerValue > target ? '>' : playerValue < target ? '<' : '=';
    // Equal figures give '=', which ">=" contains and ">" does not.
    return condition.find(relation) != std::string::npos;
}

ChallengeData ChallengeDataDBModel::MakeEntity(const GameDataTableParser& row) {
    return {.name = row.Text("name"),
            .desc = row.Text("desc"),
            .imghead = row.Text("imghead"),
            .type = row.Text("type"),
            .typeDesc = row.Text("typeDesc"),
            .min = row.Long("min"),
            .max = row.Long("max"),
            .unit = row.Int("unit"),
            .condition = row.Text("condition")};
}

std::vector<ChallengeData> ChallengeDataDBModel::GetFactList(std::size_t count) {
    // A copy, so that removing drawn rows, which prevents repeats, leaves the table whole.
    std::vector<ChallengeData> pool = GetList();
    std::vector<ChallengeData> drawn;
    while (drawn.size() < count && !pool.empty()) {
        const auto pick = pool.begin() + static_cast<std::ptrdiff_t>(Random::Index(pool.size()));
        drawn.emplace_back(*pick).InitRealValue();
        pool.erase(pick);
    }
    return drawn;
}
