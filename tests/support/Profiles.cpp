#include "support/Profiles.h"

#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/profile/ProfileJson.h"
#include "foundation/profile/StoredText.h"

LocalSelfJsonData SeasonedProfile() {
    LocalSelfJsonData profile;
    profile.name = "沈万三";
    profile.tag_FirstTimeIn = false;
    profile.allRound = 2;
    return profile;
}

void StoreProfile(engine::Preferences& preferences, const LocalSelfJsonData& profile) {
    preferences.Set(PlayerPrfsTools::uSaveKey, StoredText::GetWriteData(ToJson(profile)));
    if (!profile.tag_FirstTimeIn) preferences.Set("talent_guid", "1");
}
