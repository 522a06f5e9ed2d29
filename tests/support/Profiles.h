#pragma once

#include "engine/Services.h"
#include "foundation/profile/LocalSelfJsonData.h"

// A named player who has ended two lives, and so is past the guides and the first trial heirloom, and is otherwise new.
LocalSelfJsonData SeasonedProfile();

// A seasoned player with every talent at its highest level, every heirloom at full stars (three of the top grade worn),
// a gold rank, and plenty to spend. It reads the tables, so it needs a runtime.
LocalSelfJsonData MaxedProfile();

// Puts the profile where start-up looks for it.
void StoreProfile(engine::Preferences& preferences, const LocalSelfJsonData& profile);
