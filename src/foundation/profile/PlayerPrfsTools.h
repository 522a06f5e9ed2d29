#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"
#include "foundation/profile/LocalSelfJsonData.h"

// The save manager. It holds the current profile, loads it with a fallback to its backup, and writes it on request. The
// heirloom collection is part of the profile in memory, but stored under a key of its own.
class PlayerPrfsTools : public SingletonMono<PlayerPrfsTools> {
public:
    using SingletonMono::SingletonMono;

    static constexpr auto uSaveKey = "LocalSaveData";
    static constexpr auto uBackUpKey = "BackUpSaveData";
    static constexpr auto hSaveKey = "LocalHeirloomData";
    static constexpr auto hBackUpKey = "BackUpHeirData";
    static constexpr auto kRegisterTimeKey = "RegisterTime";
    static constexpr auto kRefreshTimeKey = "RefreshTimeRecord";
    static constexpr auto kSetAsideKey = "UnreadableSaveKept";

    // One stored text that could not be read, and where it was kept: in a file, or under a key of the store itself
    // when no file could be written, or neither when not even the store could be written, so that it stays under its
    // own key as it was found. A whole store that the platform kept has no key, only its file.
    struct KeptText {
        std::string key;
        std::string file;
        std::string storeKey;
        bool IsLeftInPlace() const { return !key.empty() && file.empty() && storeKey.empty(); }
        bool operator==(const KeptText&) const = default;
    };

    // Loads the profile and the collection at start-up.
    static void GetUserData();
    // What was kept aside, as `TakeSetAside` has it, but left in the store until `ForgetKeptAside`: once the player has
    // read it.
    static std::optional<std::vector<KeptText>> KeptAside();
    static void ForgetKeptAside();
    // What was kept of the profile or the collection when neither it nor its backup could be read, before a new one
    // was written over them; empty when an older build could keep nothing. Only the first call after the damage was
    // found has it, and until then it outlasts the process.
    static std::optional<std::vector<KeptText>> TakeSetAside();
    // Makes a store that the platform found damaged, kept and replaced part of what the player is to hear. Runs at
    // start-up and after every save.
    static void TellOfSetAsideStore();

    // Each asks for a write, which happens two frames later. The profile is written as it is now, the collection as it
    // is a frame later.
    static void SaveUserData(const LocalSelfJsonData& record = PlayData);
    static void SaveHeirloomData();

    // Each changes one part of the profile or the collection, and saves it.
    static void WriteHeirloomEquipGrooveData(int GrooveNo);
    static void WriteTalentData(int markID, int curLevel);
    static void WriteAchievementSaveData(const AchievementSave& save);
    static void SaveHookData(const HookSaveData& hookSave, bool ifCanWrite);

    // Finishes the pending writes, then copies each stored text that still reads to its backup. Runs by itself on a
    // pause and at the end of the program.
    static void BackUpAllData();

    // The cloud copy. After `StoreDownloaded` the old profile is written no more, until `GetUserData` loads the new
    // one.
    static std::string GetUpLoadUString();
    static std::string GetUpLoadHString();
    static void StoreDownloaded(const std::string& profileText, const std::string& heirloomText);

    // Days. `SaveRefreshTime` is the daily reset, and `GetRefreshTime` tells when it last ran.
    static void SaveRefreshTime();
    static std::string GetRefreshTime();
    static void RefreshNewUser();
    static void GetUserLoginDays(DateTime dateTime);

    static inline LocalSelfJsonData PlayData;
    static inline bool isNewUser = true;  // first started today
    static inline int loginDays = -1;     // since the first start, by the server's clock; -1 when unknown

private:
    struct PendingWrite {
        const char* key;
        std::function<std::string()> encode;
        std::optional<std::string> text = {};  // once encoded
    };

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    static void LoadUserData();
    static void LoadHeirloomData();
    void Request(PendingWrite write);
    Routine DoSaveData();
    void EncodeNext();
    void WriteOldest();

    std::deque<PendingWrite> pendingWrites;
    bool framesStopped = false;  // paused or ending, so a write cannot wait
    bool awaitingReload = false;
};
