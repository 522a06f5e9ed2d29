/*
 * Builds player profiles for tests and stores one in the preferences, encoded as text. The maxed
 * profile starts from the seasoned one and overrides it, taking its talents and heirlooms from the
 * game's tables, so its contents follow whatever those tables hold.
 */
#include "support/Profiles.h"

#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/profile/ProfileJson.h"
#include "foundation/profile/StoredText.h"
#include "heirlooms/collection/HeirloomData.h"
#include "heirlooms/talents/TalentDataDBModel.h"

namespace {

HeirloomSaveList FullCollection() {
    using enum HeirloomQuality;
    HeirloomSaveList collection;
    for (const HeirloomQuality grade : {SSR, SR, R, N}) {
        for (const HeirloomData* kind : HeirloomDataDBModel::GetRollBox(grade)) {
            // Each heirloom takes the current mark and moves the counter on, so no two share one.
            collection.GetSaveList(grade)->push_back(
                {.ID = kind->ID, .markID = collection.curMarkID++, .quality = grade, .star = kind->starLimit});
        }
    }
    // These are marks, not table IDs. The SSR box is walked first, so they name its first three
    // heirlooms, provided that the counter starts at 0 and the box holds at least three.
    collection.listEquip = {0, 1, 2};
    return collection;
}

}  // namespace

LocalSelfJsonData SeasonedProfile() {
    LocalSelfJsonData profile;
    profile.name = "沈万三";
    profile.tag_FirstTimeIn = false;
    profile.allRound = 2;
    return profile;
}

LocalSelfJsonData MaxedProfile() {
    LocalSelfJsonData profile = SeasonedProfile();
    profile.allRound = 50;
    profile.talentPoint = profile.diamond = 100'000;
    profile.freeWatchTicket = 200;
    for (const TalentData& talent : TalentDataDBModel::Instance().GetList())
        profile.talentSave.FindLeaf(talent.markID).curLevel = talent.maxLv;
    profile.heirloomSaveList = FullCollection();
    profile.heirloomEquipGrooveUnlockSave.listUnlock.fill(1);
    profile.m_CurQualifyingMsg = {Qualifying_BigLevel::Huangjin, Qualifying_SmallLevel::Level4, 240};
    return profile;
}

void StoreProfile(engine::Preferences& preferences, const LocalSelfJsonData& profile) {
    preferences.Set(PlayerPrfsTools::uSaveKey, StoredText::GetWriteData(ToJson(profile)));
    if (!profile.tag_FirstTimeIn) preferences.Set("talent_guid", "1");
}
