/*
 * Prices a lobby and gives its odds from one table of terms per seat, turns rows of the game
 * tables into records, and finds the banquet level for a reputation by scanning the bands.
 */
#include "family/banquet/BanquetData.h"

#include <array>

namespace {
struct SeatTerms {
    double priceFactor;
    float chance;
};

// Indexed by the value of BanquetType, so the rows must keep the order of that enum; `at` throws
// for a seat without a row.
constexpr std::array<SeatTerms, 3> kTerms{{{0.5, 0.5F}, {1, 0.3F}, {1.5, 0.3F}}};

const SeatTerms& TermsOf(BanquetType seat) {
    return kTerms.at(static_cast<std::size_t>(seat));
}
}  // namespace

// A cost of 100 with two refusals and a share of 0.1 gives 3 * 100 * 1 * 1.1 = 330 for SameLevel,
// and 495 for HighLevel.
double BanquetData::GetLobbyCost(BanquetType seat, int lobbyCount, double share) const {
    return (lobbyCount + 1) * cost * TermsOf(seat).priceFactor * (1 + share);
}

float BanquetData::GetSuccessProbability(BanquetType seat) {
    return TermsOf(seat).chance;
}

BanquetData BanquetDataDBModel::MakeEntity(const GameDataTableParser& row) {
    return {.grade = row.Int("grade"),
            .fereID = row.Int("fereID"),
            .skillID = row.Int("skillID"),
            .cost = row.Double("cost"),
            .awardValue = row.Double("awardValue"),
            .awardDescribe = row.Text("awardDescribe"),
            .failureDescribe = row.Text("failureDescribe"),
            .lobbyDescribe = row.Text("lobbyDescribe"),
            .lobbyHeadDescribe = row.Text("lobbyHeadDescribe"),
            .skillWithoutItemDes = row.Text("skillWithoutItemDes")};
}

BanquetValueData BanquetValueDataDBModel::MakeEntity(const GameDataTableParser& row) {
    return {.grade = row.Int("grade"),
            .minReputation = row.Int("minReputation"),
            .maxReputation = row.Int("maxReputation")};
}

int BanquetValueDataDBModel::GetLevel(int reputation) {
    for (const BanquetValueData& band : GetList()) {
        // Should two bands overlap, the first in table order wins.
        if (band.minReputation <= reputation && reputation <= band.maxReputation) return band.grade;
    }
    return 0;
}
