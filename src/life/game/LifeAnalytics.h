#pragma once

#include "life/game_over/Settlement.h"

// The analytics events of a life's course.
namespace LifeAnalytics {

void LifeStarted();
// Reports only the ages that are multiples of ten.
void YearPlayed();
// Before the settlement; it reports only a new player's first life.
void LifeEnding();
void LifeEnded(const Settlement::Outcome& outcome, int household);
void RankedLifeEnded();
// Together with the report to the server.
void LifeReported(double reportedMoney);

}  // namespace LifeAnalytics
