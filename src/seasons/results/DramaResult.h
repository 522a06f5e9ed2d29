#pragma once

#include <string>

#include "foundation/player/Enums.h"

// How a scenario's end value is judged.
namespace DramaResult {

// The profile's best value in that scenario.
double& BestRecord(Drama_Season season);
std::string Title(Drama_Season season, double value);

struct Award {
    double points = 0;
    std::string line;
};
// Keeps a new record, and adds the talent points to the profile.
Award Settle(Drama_Season season, double value);

// Analytics: a run begins, and one ends.
void ReportStart(Drama_Season season);
void UploadStatsValue(Drama_Season season, double value);
// The range that the value lies in, such as ">=90且<100".
std::string BucketOf(Drama_Season season, double value);

}  // namespace DramaResult
