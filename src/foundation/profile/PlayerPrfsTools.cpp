#include "foundation/profile/PlayerPrfsTools.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "foundation/menu/MainCtrl.h"
#include "foundation/player/GameDataController.h"
#include "foundation/profile/ProfileJson.h"
#include "foundation/profile/StoredText.h"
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

// What a load could not read goes into a folder of its own beside the store, made when first needed.
std::optional<fs::path> keptIn;
bool notKept = false;                    // something that this load could not read is lost
std::optional<std::string> toldOfStore;  // the whole store that the platform kept, once the player is to hear of it

fs::path NewAsideFolder() {
    fs::path folder;
    for (int number = 1; folder.empty() || fs::exists(folder); ++number) {
        folder = fs::path(App::SavePath()) / ("saved-game.unreadable-" + std::to_string(number));
    }
    fs::create_directory(folder);
    return folder;
}

// Neither text of the slot reads. Both are kept as they were, under their keys' names, before a new record is written
// over them, and the next menu tells the player where.
void SetAside(const Slot& slot) {
    std::vector<const char*> damaged;
    for (const char* key : {slot.saveKey, slot.backUpKey}) {
        if (!PlayerPrefs::GetString(key).empty()) damaged.push_back(key);
    }
    if (damaged.empty()) return;
    try {
        if (!keptIn) keptIn = NewAsideFolder();
        for (const char* key : damaged) {
            const fs::path file = *keptIn / key;
            if (!(std::ofstream(file, std::ios::binary) << PlayerPrefs::GetString(key) << std::flush))
                throw std::runtime_error("cannot write " + file.string());
        }
        for (const char* key : damaged) PlayerPrefs::DeleteKey(key);
        Log::Error("the saved game was unreadable and is kept in " + keptIn->string());
    } catch (const std::exception& error) {
        notKept = true;
        Log::Error(std::string("the saved game was unreadable and cannot be kept: ") + error.what());
    }
    PlayerPrefs::SetString(PlayerPrfsTools::kSetAsideKey, notKept ? std::string() : keptIn->string());
    PlayerPrefs::Save();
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
    keptIn.reset();
    notKept = false;
    GameDataController::Instance().dicACMSave.clear();
    LoadUserData();
    LoadHeirloomData();
    TellOfSetAsideStore();
    if (!PlayerPrefs::HasKey(kRefreshTimeKey)) SaveRefreshTime();
}

void PlayerPrfsTools::TellOfSetAsideStore() {
    // The platform kept a whole store that it could not read, so the profile and all else began anew: the player hears
    // of it as of a profile kept aside, once for the store that was begun in its place.
    const auto aside = PlayerPrefs::SetAsideAs();
    if (!aside || toldOfStore == aside) return;
    toldOfStore = aside;
    PlayerPrefs::SetString(kSetAsideKey, *aside);
    PlayerPrefs::Save();
}

std::optional<std::string> PlayerPrfsTools::TakeSetAside() {
    if (!PlayerPrefs::HasKey(kSetAsideKey)) return std::nullopt;
    const std::string folder = PlayerPrefs::GetString(kSetAsideKey);
    PlayerPrefs::DeleteKey(kSetAsideKey);
    PlayerPrefs::Save();
    return folder;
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
