#pragma once

#include "engine/Services.h"
#include "foundation/profile/LocalSelfJsonData.h"

// A named player who has ended two lives, and so is past the guides and the first trial heirloom, and is otherwise new.
LocalSelfJsonData SeasonedProfile();

// Puts the profile where start-up looks for it.
void StoreProfile(engine::Preferences& preferences, const LocalSelfJsonData& profile);
