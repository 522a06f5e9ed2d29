#pragma once

#include "engine/Services.h"
#include "foundation/profile/LocalSelfJsonData.h"

// A named player who has ended a life and is past its guides, and is otherwise new.
LocalSelfJsonData SeasonedProfile();

// Puts the profile where start-up looks for it.
void StoreProfile(engine::Preferences& preferences, const LocalSelfJsonData& profile);
