// A damaged profile and collection: start-up still comes to the menu, and one of the menu's windows opens.

#include "Damage.h"
#include "Isolation.h"
#include "Menu.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/profile/ProfileJson.h"
#include "foundation/profile/StoredText.h"
#include "support/Profiles.h"

namespace {

// The input picks an entry by index, so reordering or adding entries changes which window a saved
// input opens.
constexpr const char* kButtons[] = {"main/btnTalent", "main/btnHeirloom",    "main/btnHook",    "main/btnQualify",
                                    "main/btnSignIn", "main/btnAchievement", "main/btnArchive", "main/btnDrama",
                                    "main/btnStore",  "main/btnStart"};

// Has something in every list, to be damaged.
LocalSelfJsonData PlayedProfile() {
    LocalSelfJsonData profile = MaxedProfile();
    // The collection is stored under a key of its own, from its own JSON, so the profile's text
    // goes without it.
    profile.heirloomSaveList = {};
    profile.tag_onHookGuid = true;
    profile.hookSave = {.hook_Lv = 3, .port_Lv = 2, .save_PortList = {"Port_05"}, .incomeTime = "2026/1/5 9:00:00"};
    profile.hookReward.rewardRecord = {1001};
    profile.signInExtRewardRec.listExt = {7};
    profile.dailyMissionData = {.ID_MissionList = {1001, 1002}, .isInitToday = true};
    profile.achievementSaveList.listACMSave = {{1001, 1, true}, {1002}};
    profile.fereMarriedList = {{{1001, 2}}, {{2001, 1}}};
    profile.goodsStateList.listGoodsState = {{1001}, {1002}, {1012, false, false}};
    return profile;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built on the first call and reused: a trial's changes to the game stay in its own process.
    static Menu menu;
    static const std::string profile = ToJson(PlayedProfile());
    static const std::string collection = ToJson(MaxedProfile().heirloomSaveList);
    TryInIsolation([&] {
        FuzzedDataProvider input(data, size);
        // An empty input yields the first entry, main/btnTalent.
        const char* button = input.PickValueInArray(kButtons);
        // Must come before the Set calls below, so that the damaged texts are what remains under
        // the two save keys.
        StoreProfile(menu.preferences, SeasonedProfile());
        menu.preferences.Set(PlayerPrfsTools::kRefreshTimeKey, "2026/1/5 9:00:00");
        // The JSON is damaged before GetWriteData wraps it, so the stored form itself stays whole.
        // The profile draws on the input first, the collection on what is left.
        menu.preferences.Set(PlayerPrfsTools::uSaveKey, StoredText::GetWriteData(DamageJson(profile, input)));
        menu.preferences.Set(PlayerPrfsTools::hSaveKey, StoredText::GetWriteData(DamageJson(collection, input)));
        if (!menu.game.StartUp()) return false;
        menu.Open(button);  // the profile may have it locked
        menu.game.Frames(10);
        return true;
    });
    return 0;
}
