#include "foundation/profile/PlayerPrfsTools.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "engine/App.h"
#include "engine/Disk.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "foundation/menu/MainCtrl.h"
#include "foundation/player/GameDataController.h"
#include "foundation/profile/ProfileJson.h"
#include "foundation/profile/StoredText.h"
#include "foundation/util/BoundedJson.h"
#include "foundation/util/TimeTool.h"
#include "heirlooms/draws/HeirloomLottery.h"
#include "honours/missions/DailyMissionCtrl.h"
#include "seasons/window/DramaShow_Main.h"
#include "shop/offers/WatchADGetDiamond.h"

namespace {
namespace fs = std::filesystem;

constexpr auto kLongAgo = "2019/6/15";

// Where a record is kept, and how the log says that it is being recovered.
struct Slot {
    const char* saveKey;
    const char* backUpKey;
    const char* recovering;
};

constexpr Slot kProfileSlot{PlayerPrfsTools::uSaveKey, PlayerPrfsTools::uBackUpKey, "重新恢复存档"};
constexpr Slot kHeirloomSlot{PlayerPrfsTools::hSaveKey, PlayerPrfsTools::hBackUpKey, "恢复传家宝存档"};

template <class Record>
struct Loaded {
    Record record;
    bool ifNeedSave;
};

template <class Record>
std::string Encode(const Record& record) {
    return StoredText::GetWriteData(ToJson(record));
}

void Store(const char* key, const std::string& text) {
    PlayerPrefs::SetString(key, text);
    PlayerPrefs::Save();
    // A store found damaged as it was written has been replaced.
    PlayerPrfsTools::TellOfSetAsideStore();
}

// A failure is logged, followed by `consequence`.
template <class Record>
std::optional<Loaded<Record>> Decode(const std::string& text, const std::string& consequence) {
    const StoredText::Contents contents = StoredText::GetReadData(text);
    if (contents.json.empty()) {
        Log::Warning("读取数据出现错误  " + consequence);
        return std::nullopt;
    }
    try {
        return Loaded<Record>{FromJson<Record>(contents.json), contents.ifNeedSave};
    } catch (const std::exception& error) {
        Log::Warning("解析数据出现错误  " + consequence + error.what());
        return std::nullopt;
    }
}

// What a load could not read goes into a folder of its own beside the store, made when first needed. What cannot be
// written there stays in the store, under the folder's name and its own key.
struct Aside {
    fs::path folder;
    bool made = false;
    std::string whyNotMade{};
    std::set<std::string> copied{};  // the keys whose copies are on the disk
};
constexpr std::array kSlotKeys{PlayerPrfsTools::uSaveKey, PlayerPrfsTools::uBackUpKey, PlayerPrfsTools::hSaveKey,
                               PlayerPrfsTools::hBackUpKey};
std::optional<Aside> aside;
// The slots whose texts could not be kept aside, since not even the store could be written. They stay as they were
// found, and no new record is written over them before they have been kept.
std::set<const Slot*> leftInPlace;
std::vector<std::string> toldOfStore;  // the whole store that the platform kept, once the player is to hear of it

std::string StoreKey(const fs::path& folder, const char* key) {
    return folder.filename().string() + "/" + key;
}

// An earlier load's texts that only the store could keep.
bool KeptInStore(const fs::path& folder) {
    return std::ranges::any_of(kSlotKeys, [&](const char* key) { return PlayerPrefs::HasKey(StoreKey(folder, key)); });
}

// A JSON list of the texts, each with its key, its file and its key in the store, so that no path can cut it. A whole
// store that the platform kept has no key, only its file.
std::string Describe(const std::vector<PlayerPrfsTools::KeptText>& kept) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& text : kept) list.push_back({{"key", text.key}, {"file", text.file}, {"storeKey", text.storeKey}});
    return list.dump();
}

// Older builds stored a line for each text, its fields joined by tabs; before that a whole store or a folder's path
// alone, or an empty text when they could keep nothing.
std::vector<PlayerPrfsTools::KeptText> ReadOlderDescription(const std::string& lines) {
    if (lines.find('\t') == std::string::npos) {
        if (lines.empty()) return {};
        return {{.key = {}, .file = lines, .storeKey = {}}};
    }
    std::vector<PlayerPrfsTools::KeptText> kept;
    std::istringstream stream(lines);
    for (std::string line; std::getline(stream, line);) {
        PlayerPrfsTools::KeptText& text = kept.emplace_back();
        std::istringstream fields(line);
        std::getline(fields, text.key, '\t');
        std::getline(fields, text.file, '\t');
        std::getline(fields, text.storeKey);
    }
    return kept;
}

std::vector<PlayerPrfsTools::KeptText> ReadDescription(const std::string& text) {
    try {
        const nlohmann::json list = BoundedJson::Parse(text);
        std::vector<PlayerPrfsTools::KeptText> kept;
        for (const auto& entry : list.get_ref<const nlohmann::json::array_t&>()) {
            kept.push_back({.key = entry.at("key").get<std::string>(),
                            .file = entry.at("file").get<std::string>(),
                            .storeKey = entry.at("storeKey").get<std::string>()});
        }
        return kept;
    } catch (const nlohmann::json::exception&) {
        return ReadOlderDescription(text);
    }
}

// Adds to what the player is to hear. What was said to stay where it was found is said no more of a text that has
// been kept since.
void Tell(const std::vector<PlayerPrfsTools::KeptText>& more) {
    std::vector<PlayerPrfsTools::KeptText> kept;
    if (PlayerPrefs::HasKey(PlayerPrfsTools::kSetAsideKey))
        kept = ReadDescription(PlayerPrefs::GetString(PlayerPrfsTools::kSetAsideKey));
    std::erase_if(kept, [&](const PlayerPrfsTools::KeptText& text) {
        return text.IsLeftInPlace() &&
               std::ranges::any_of(more, [&](const PlayerPrfsTools::KeptText& later) { return later.key == text.key; });
    });
    kept.insert(kept.end(), more.begin(), more.end());
    PlayerPrefs::SetString(PlayerPrfsTools::kSetAsideKey, Describe(kept));
}

// Copies the texts into the folder, which is made first, unless a copy is there from an earlier try. Only the copies
// that are on the disk, with their names, are counted as copied: a power cut a moment later leaves them.
void CopyOut(Aside& into, const std::vector<std::pair<const char*, std::string>>& texts, std::string& failures) {
    if (!into.made && into.whyNotMade.empty()) {
        try {
            Disk::MakeFolder(into.folder);
            into.made = true;
        } catch (const std::exception& error) {
            into.whyNotMade = error.what();
        }
    }
    if (!into.made) {
        failures = into.whyNotMade;
        return;
    }
    std::vector<std::string> copied;
    for (const auto& [key, text] : texts) {
        if (into.copied.contains(key)) continue;
        try {
            Disk::WriteFile(into.folder / key, text);
            copied.emplace_back(key);
        } catch (const std::exception& error) {
            failures += std::string(failures.empty() ? "" : "; ") + error.what();
        }
    }
    try {
        if (!copied.empty()) Disk::Sync(into.folder);
        into.copied.insert(copied.begin(), copied.end());
    } catch (const std::exception& error) {
        failures += std::string(failures.empty() ? "" : "; ") + error.what();
    }
}

// Neither text of the slot reads. Both are kept as they were, under their keys' names, before a new record is written
// over them, and the next menu tells the player where: in files when they can be written, in the store when not. The
// copies are on the disk before the store lets the texts go, and what the store keeps goes with the same commit. When
// that commit fails too, the texts stay where they were found, under their own keys, and the player hears so; the next
// save of the slot, or the next start, tries again. True once the texts have been kept.
bool SetAside(const Slot& slot) {
    std::vector<std::pair<const char*, std::string>> damaged;
    for (const char* key : {slot.saveKey, slot.backUpKey}) {
        if (std::string text = PlayerPrefs::GetString(key); !text.empty()) damaged.emplace_back(key, std::move(text));
    }
    const bool wasLeftInPlace = leftInPlace.erase(&slot) > 0;
    if (damaged.empty()) return true;
    if (!aside) aside = Aside{Disk::UnreadableName(fs::path(App::SavePath()) / "saved-game", KeptInStore)};

    std::string failures;
    CopyOut(*aside, damaged, failures);
    const auto told = PlayerPrefs::HasKey(PlayerPrfsTools::kSetAsideKey)
                          ? std::optional(PlayerPrefs::GetString(PlayerPrfsTools::kSetAsideKey))
                          : std::nullopt;
    std::vector<PlayerPrfsTools::KeptText> kept;
    std::string inStore;
    for (const auto& [key, text] : damaged) {
        if (aside->copied.contains(key)) {
            kept.push_back({.key = key, .file = (aside->folder / key).string(), .storeKey = {}});
        } else {
            const std::string storeKey = StoreKey(aside->folder, key);
            PlayerPrefs::SetString(storeKey, text);
            kept.push_back({.key = key, .file = {}, .storeKey = storeKey});
            inStore += (inStore.empty() ? "" : ", ") + storeKey;
        }
        PlayerPrefs::DeleteKey(key);
    }
    Tell(kept);
    if (PlayerPrefs::Save()) {
        if (inStore.empty()) {
            Log::Error("the saved game was unreadable and is kept in " + aside->folder.string());
        } else {
            Log::Error("the saved game was unreadable and is kept in the store as " + inStore +
                       ", since no copy could be written: " + failures);
        }
        return true;
    }

    // Nothing of it was committed: the texts are put back as the store still has them.
    for (auto& text : kept) {
        if (!text.storeKey.empty()) PlayerPrefs::DeleteKey(std::exchange(text.storeKey, {}));
    }
    for (const auto& [key, text] : damaged) PlayerPrefs::SetString(key, text);
    if (told) {
        PlayerPrefs::SetString(PlayerPrfsTools::kSetAsideKey, *told);
    } else {
        PlayerPrefs::DeleteKey(PlayerPrfsTools::kSetAsideKey);
    }
    Tell(kept);
    leftInPlace.insert(&slot);
    if (wasLeftInPlace) return false;  // said once
    Log::Error(std::string("the saved game was unreadable and cannot be kept aside yet, since the store could not be "
                           "written") +
               (failures.empty() ? "" : " and no copy either (" + failures + ")") + ": what is stored under " +
               slot.saveKey + " stays as it was found, to be kept aside at the next save or start");
    return false;
}

// The stored record or else its backup. Whichever text reads then stands under both keys; when neither does, both are
// set aside.
template <class Record>
std::optional<Loaded<Record>> Load(const Slot& slot) {
    for (const char* key : {slot.saveKey, slot.backUpKey}) {
        const std::string text = PlayerPrefs::GetString(key);
        if (auto loaded = Decode<Record>(text, slot.recovering)) {
            PlayerPrefs::SetString(slot.saveKey, text);
            Store(slot.backUpKey, text);
            return loaded;
        }
    }
    SetAside(slot);
    return std::nullopt;
}

// Whether a text may be written under the key: not while an unreadable one that could not be kept lies there, unless
// it can be kept now.
bool MayWrite(const char* key) {
    for (const Slot* slot : std::set(leftInPlace)) {
        if ((std::string_view(key) == slot->saveKey || std::string_view(key) == slot->backUpKey) && !SetAside(*slot))
            return false;
    }
    return true;
}

template <class Record>
void BackUp(const Slot& slot) {
    const std::string text = PlayerPrefs::GetString(slot.saveKey);
    if (!text.empty() && Decode<Record>(text, "备份数据失败")) Store(slot.backUpKey, text);
}

DateTime RegisterTime() {
    return TimeTool::ParseOrEarliest(PlayerPrefs::GetString(PlayerPrfsTools::kRegisterTimeKey, kLongAgo));
}
}  // namespace

void PlayerPrfsTools::GetUserData() {
    Instance().awaitingReload = false;
    aside.reset();
    leftInPlace.clear();
    GameDataController::Instance().dicACMSave.clear();
    LoadUserData();
    LoadHeirloomData();
    TellOfSetAsideStore();
    if (!PlayerPrefs::HasKey(kRefreshTimeKey)) SaveRefreshTime();
}

void PlayerPrfsTools::TellOfSetAsideStore() {
    // The platform found the store damaged, kept it and began another with what could be read of it: the player hears
    // of it as of a profile kept aside, once for the store that was begun in its place. The platform forgets it in the
    // same commit, and tells it again at the next start should that commit fail.
    const std::vector<std::string> stores = PlayerPrefs::SetAsideAs();
    if (stores.empty() || toldOfStore == stores) return;
    toldOfStore = stores;
    std::vector<KeptText> kept;
    for (const std::string& store : stores) kept.push_back({.key = {}, .file = store, .storeKey = {}});
    Tell(kept);
    PlayerPrefs::SetAsideTold();
    PlayerPrefs::Save();
}

std::optional<std::vector<PlayerPrfsTools::KeptText>> PlayerPrfsTools::TakeSetAside() {
    auto kept = KeptAside();
    if (kept) ForgetKeptAside();
    return kept;
}

std::optional<std::vector<PlayerPrfsTools::KeptText>> PlayerPrfsTools::KeptAside() {
    if (!PlayerPrefs::HasKey(kSetAsideKey)) return std::nullopt;
    return ReadDescription(PlayerPrefs::GetString(kSetAsideKey));
}

void PlayerPrfsTools::ForgetKeptAside() {
    PlayerPrefs::DeleteKey(kSetAsideKey);
    PlayerPrefs::Save();
}

void PlayerPrfsTools::LoadUserData() {
    const bool isStored = PlayerPrefs::HasKey(uSaveKey);
    if (!isStored) Log::Debug("新建立存档");
    auto loaded = isStored ? Load<LocalSelfJsonData>(kProfileSlot) : std::nullopt;
    if (!loaded) return SaveUserData();
    PlayData = std::move(loaded->record);

    // Old profiles and cloud copies carry their collection. It moves to its own key, and the profile is saved without
    // it so that the next start does not put it back over newer heirlooms.
    const bool carriesHeirlooms = PlayData.heirloomSaveList.curMarkID != 0;
    if (carriesHeirlooms) Store(hSaveKey, Encode(PlayData.heirloomSaveList));
    if (carriesHeirlooms || loaded->ifNeedSave) SaveUserData();
}

void PlayerPrfsTools::LoadHeirloomData() {
    const bool isStored = PlayerPrefs::HasKey(hSaveKey);
    if (!isStored) Log::Debug("新建立传家宝存档");
    const auto loaded = isStored ? Load<HeirloomSaveList>(kHeirloomSlot) : std::nullopt;
    PlayData.heirloomSaveList = loaded ? loaded->record : HeirloomSaveList{};
    if (!loaded || loaded->ifNeedSave) SaveHeirloomData();
}

void PlayerPrfsTools::SaveUserData(const LocalSelfJsonData& record) {
    if (&record != &PlayData) PlayData = record;
    LocalSelfJsonData snapshot = PlayData;
    snapshot.heirloomSaveList = {};
    Instance().Request({uSaveKey, [snapshot = std::move(snapshot)] { return Encode(snapshot); }});
}

void PlayerPrfsTools::SaveHeirloomData() {
    Instance().Request({hSaveKey, GetUpLoadHString});
}

void PlayerPrfsTools::Request(PendingWrite write) {
    if (awaitingReload) return;
    pendingWrites.push_back(std::move(write));
    if (framesStopped) {
        WriteOldest();
    } else {
        StartRoutine(DoSaveData());
    }
}

// Each write is encoded a frame after it was asked for, and stored a frame after that, in the order asked.
Routine PlayerPrfsTools::DoSaveData() {
    co_await NextFrame();
    EncodeNext();
    co_await NextFrame();
    WriteOldest();
}

void PlayerPrfsTools::EncodeNext() {
    const auto next = std::ranges::find_if(pendingWrites, [](const PendingWrite& write) { return !write.text; });
    if (next != pendingWrites.end()) next->text = next->encode();
}

void PlayerPrfsTools::WriteOldest() {
    const PendingWrite write = std::move(pendingWrites.front());
    pendingWrites.pop_front();
    const std::string text = write.text ? *write.text : write.encode();
    if (text.empty()) return Log::Error("写入的数据有误，无法写入");
    if (!MayWrite(write.key)) return;
    Store(write.key, text);
}

void PlayerPrfsTools::WriteHeirloomEquipGrooveData(int GrooveNo) {
    PlayData.heirloomEquipGrooveUnlockSave.listUnlock.at(static_cast<std::size_t>(GrooveNo)) = 1;
    SaveUserData();
}

void PlayerPrfsTools::WriteTalentData(int markID, int curLevel) {
    PlayData.talentSave.FindLeaf(markID).curLevel = curLevel;
    SaveUserData();
}

void PlayerPrfsTools::WriteAchievementSaveData(const AchievementSave& save) {
    for (AchievementSave& entry : PlayData.achievementSaveList.listACMSave) {
        if (entry.markID == save.markID) entry = save;
    }
    SaveUserData();
}

void PlayerPrfsTools::SaveHookData(const HookSaveData& hookSave, bool ifCanWrite) {
    PlayData.hookSave = hookSave;
    if (ifCanWrite) SaveUserData();
}

void PlayerPrfsTools::BackUpAllData() {
    PlayerPrfsTools& self = Instance();
    // A record whose writes were held back while the unreadable texts under its keys could not be kept is written now,
    // should they be kept now, so that what the player did meanwhile is not lost with the process.
    if (leftInPlace.contains(&kProfileSlot)) SaveUserData();
    if (leftInPlace.contains(&kHeirloomSlot)) SaveHeirloomData();
    self.StopAllRoutines();
    while (!self.pendingWrites.empty()) self.WriteOldest();
    BackUp<LocalSelfJsonData>(kProfileSlot);
    BackUp<HeirloomSaveList>(kHeirloomSlot);
}

void PlayerPrfsTools::OnApplicationPause(bool paused) {
    framesStopped = paused;
    if (paused) BackUpAllData();
}

void PlayerPrfsTools::OnApplicationQuit() {
    OnApplicationPause(true);
}

std::string PlayerPrfsTools::GetUpLoadUString() {
    return Encode(PlayData);
}

std::string PlayerPrfsTools::GetUpLoadHString() {
    return Encode(PlayData.heirloomSaveList);
}

void PlayerPrfsTools::StoreDownloaded(const std::string& profileText, const std::string& heirloomText) {
    // Should the download prove unreadable, loading falls back to this backup.
    BackUpAllData();
    Instance().awaitingReload = true;
    PlayerPrefs::SetString(uSaveKey, profileText);
    Store(hSaveKey, heirloomText);
}

void PlayerPrfsTools::SaveRefreshTime() {
    const std::string now = DateTime::Utc8Now().ToString();
    Store(kRefreshTimeKey, now);

    PlayData.tag_freeLottery = true;
    PlayData.heirloomADBoxTime = PlayData.heirloomSilverTime = PlayData.heirloomGoldTime = 0;
    PlayData.doublePointTimes_AD = PlayData.diamondAdTime = PlayData.dramaADcount = 0;
    PlayData.hook_Income_ADCount = GameDataController::hookADMaxCount;
    PlayData.dailyMissionData.isInitToday = false;
    SaveUserData();

    if (MainCtrl::instance) MainCtrl::instance->heirloomLottery->UpdateUI();
    if (MainCtrl::instance && MainCtrl::instance->dramaShow_Main->IsVisible())
        MainCtrl::instance->dramaShow_Main->JumpSeason();
    if (WatchADGetDiamond::instance) WatchADGetDiamond::instance->UpdateUI();
    if (DailyMissionCtrl::instance) DailyMissionCtrl::instance->UpdateUI();
    Log::Debug("刷新记录时间，时间点：" + now);
}

std::string PlayerPrfsTools::GetRefreshTime() {
    return PlayerPrefs::GetString(kRefreshTimeKey, kLongAgo);
}

void PlayerPrfsTools::RefreshNewUser() {
    if (!PlayerPrefs::HasKey(kRegisterTimeKey)) Store(kRegisterTimeKey, kLongAgo);
    isNewUser = (DateTime::Utc8Now().Date() - RegisterTime()).Days() == 0;
    Log::Debug(isNewUser ? "is New:True" : "is New:False");
}

void PlayerPrfsTools::GetUserLoginDays(DateTime dateTime) {
    loginDays = std::max((dateTime - RegisterTime()).Days(), -1);
}
