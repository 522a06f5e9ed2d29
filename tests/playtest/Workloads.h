#pragma once

#include <string>

class Session;

// The heaviest situations of the game, for `playtest speed` and the benchmarks.
namespace workloads {

// Stores a seasoned player who owns the largest fleet. The others need this profile.
void StoreVeteran(const std::string& dataFolder);

void OpenPort(Session& session);
// From the main menu to a rich life in its middle years.
void GrowRich(Session& session);
// Plays one more year of that life, as often as asked. Returns the processor's seconds that its rules took.
double TimeYear(Session& session);
// Plays the years that are left, and goes back to the main menu.
void FinishLife(Session& session);
// From the main menu through every page and the last years of a life, and back.
void LiveBriefly(Session& session);

}  // namespace workloads
