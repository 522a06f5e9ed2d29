#pragma once

#include <vector>

struct LocalSelfJsonData;
struct OverTalentPData;

// How a finished life enters the profile.
namespace Settlement {

struct Outcome {
    double finalAssets = 0;
    double highestAssets = 0;
    int reputation = 0;
};

// Counts the life, and updates the best and the average fortune and the tallies of wealth and fame.
void RecordLife(LocalSelfJsonData& profile, const Outcome& outcome);
// Adds the current life's counts to the lifetime counters of the archive.
void SaveCumulationData(LocalSelfJsonData& profile, const Outcome& outcome);

// The table's points for those assets at the talent's rate; 1 below its first row.
int GetSciencePoint(const std::vector<OverTalentPData>& rows, double finalAssets, double talentRate);
// Those points times the factor of a ranked place and the heirloom's bonus, rounded once more.
int RaisePoints(int basePoints, float placeFactor, double bonusPercent);

}  // namespace Settlement
