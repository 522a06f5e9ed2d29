// MainCtrl's start-up: what happens once in a process, and what happens whenever the menu is entered.

#include <algorithm>
#include <filesystem>

#include "engine/App.h"
#include "engine/DateTime.h"
#include "engine/Format.h"
#include "engine/PlayerPrefs.h"
#include "foundation/menu/MainCtrl.h"
#include "foundation/naming/WriteName.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Global.h"
#include "foundation/player/Player.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/startup/SceneLoadingCtrl.h"
#include "foundation/util/Util.h"
#include "heirlooms/collection/HeirloomShow.h"
#include "heirlooms/talents/TalentShow.h"
#include "honours/achievements/AchievementCtrl.h"
#include "honours/archive/ArchiveCtrl.h"
#include "honours/calendar/SignInRewardShow_7.h"
#include "honours/missions/DailyMissionCtrl.h"
#include "life/guides/MenuGuides.h"
#include "life/hints/MainHintCtrl.h"
#include "online/account/AuthController.h"
#include "online/account/DataController.h"
#include "online/analytics/StatsSDKInit.h"
#include "online/analytics/ThirdPluginsInit.h"
#include "online/analytics/Track.h"
#include "online/announcements/AnnouncementManager.h"
#include "port/state/HookCtrl.h"
#include "ranked/grade/QualifyCtrl.h"
#include "ranked/grade/QualifyEnter.h"
#include "seasons/window/DramaShow_Main.h"
#include "shop/offers/WatchADGetDiamond.h"
#include "shop/store/StoreCtrl.h"

namespace {

// Seconds that StartInit waits between its steps, so that preparing the menu is spread over
// several frames and does not hold up one.
constexpr float kStepSeconds = 0.02f;

// The stored date is also the mark that registration has been recorded: once the key exists the
// function returns early, so `first_login` is raised only in the start that writes it. It reads
// PlayData, so the profile must have been loaded before.
void RecordRegistration() {
    if (!PlayerPrfsTools::PlayData.tag_FirstTimeIn || PlayerPrefs::HasKey(PlayerPrfsTools::kRegisterTimeKey)) return;
    PlayerPrefs::SetString(PlayerPrfsTools::kRegisterTimeKey, DateTime::Utc8Now().ToShortDateString());
    PlayerPrefs::Save();
    Global::first_login = true;
}

// `total_login` grows with each report, while the lines after the early return belong to the first
// login alone. RecordRegistration must have run by then, as it raises the flag read here.
void ReportLogin() {
    Track::Event("login", {{"first_login", Global::first_login}});
    Track::UserAdd("total_login", 1);
    if (!Global::first_login) return;
    Track::UserSetOnce(
        {{"register_time", DateTime::LocalNow().ToString()}, {"account_id", GameDataController::GetGuestId()}});
    Track::UserSet({{"current_grooveCount", 1}});
}

// The names of the texts, as the player knows them.
std::string Names(const std::vector<const PlayerPrfsTools::KeptText*>& kept) {
    std::string names;
    for (const auto* text : kept) {
        names += (names.empty() ? "" : "、") + Util::ToLanguageText("tx_code_kept_" + text->key);
    }
    return names;
}

// Says of each whole store that was kept where it is, and of each text where it is: the folder of its copy, its key in
// the store, or its own key where nothing could be written. The copies of one start share a folder.
std::string DescribeKept(const std::vector<PlayerPrfsTools::KeptText>& kept) {
    // The list is there but empty: something was set aside, yet no copy of it can be pointed to.
    if (kept.empty()) return Util::ToLanguageText("tx_code_saveNotKept");

    std::string said;
    const auto add = [&said](const std::string& line) { said += (said.empty() ? "" : "\n") + line; };
    // A list of pairs and not a map, so that the folders are told in the order in which they first
    // occur.
    std::vector<std::pair<std::string, std::vector<const PlayerPrfsTools::KeptText*>>> folders;
    std::vector<const PlayerPrfsTools::KeptText*> inStore;
    std::vector<const PlayerPrfsTools::KeptText*> inPlace;
    std::string keys;
    for (const auto& text : kept) {
        // An entry without a key stands for a whole store. Its line is added at once, so such
        // lines come ahead of the grouped ones, which are put together after the loop.
        if (text.key.empty()) {
            add(Format(Util::ToLanguageText("tx_code_saveKept"), text.file));
        } else if (!text.file.empty()) {
            // Texts are grouped by parent folder: /a/x and /a/y both give /a and share one line,
            // while /b/z gets a line of its own.
            const std::string folder = std::filesystem::path(text.file).parent_path().string();
            auto group = std::ranges::find(folders, folder, &decltype(folders)::value_type::first);
            if (group == folders.end()) group = folders.insert(folders.end(), {folder, {}});
            group->second.push_back(&text);
        } else if (!text.storeKey.empty()) {
            inStore.push_back(&text);
            keys += (keys.empty() ? "" : "\n") + text.storeKey;
        } else {
            inPlace.push_back(&text);
        }
    }
    // Only whole stores were kept, and their lines are already in `said`; the head and tail would
    // have nothing between them.
    if (folders.empty() && inStore.empty() && inPlace.empty()) return said;

    add(Util::ToLanguageText("tx_code_saveKeptHead"));
    for (const auto& [folder, texts] : folders)
        add(Format(Util::ToLanguageText("tx_code_saveKeptInFolder"), Names(texts), folder));
    if (!inStore.empty())
        add(Format(Util::ToLanguageText("tx_code_saveKeptInStore"), Names(inStore), PlayerPrefs::Path(), keys));
    if (!inPlace.empty()) add(Format(Util::ToLanguageText("tx_code_saveKeptInPlace"), Names(inPlace)));
    add(Util::ToLanguageText("tx_code_saveKeptTail"));
    return said;
}

// A saved game that could not be read has been kept aside, and a new one begun. The notice stays in the store until
// the player closes it, so that a start cut short tells it again.
void TellOfSetAside() {
    // No value means that there is nothing to tell. An empty list is another case, which
    // DescribeKept answers with its own message.
    const auto kept = PlayerPrfsTools::KeptAside();
    if (!kept) return;
    MainHintCtrl::instance->ShowMainOtherHint(DescribeKept(*kept), SoundType::PopTab, true, HintType_MainOther::Common,
                                              PlayerPrfsTools::ForgetKeptAside);
}

}  // namespace

MainCtrl::MainCtrl(ui::Node* parent, std::string name) : Panel(parent, std::move(name)) {
    instance = this;
}

void MainCtrl::OnCreated() {
    App::KeepAwake(true);
    AuthController::Instance().Init();
    Load();
    CtrlAchieveRed();
    txVersion.SetText(Format("V{0}", App::Version()));
}

// `hasLoad` belongs to the process but `needUpload` to this menu. A menu built later returns at
// the first line with its own `needUpload` still false, so OnStarted does not report the login
// again.
void MainCtrl::Load() {
    if (hasLoad) return;
    needUpload = true;
    duringLoad = true;
    StartRoutine(AnnouncementManager::GetVisonMsg());
    // The profile comes first, because RecordRegistration decides by its `tag_FirstTimeIn`.
    PlayerPrfsTools::GetUserData();
    RecordRegistration();
    PlayerPrfsTools::RefreshNewUser();
    Player::Instance().StartRecordTime();
    mainLoading.LoadData();
    Player::Instance().StartInitName();
    hasLoad = true;
}

// The plugins are initialised before the login is reported. The exchange reads and clears the flag
// in one step, so a second call would report nothing.
void MainCtrl::OnStarted() {
    ThirdPluginsInit::Init();
    if (std::exchange(needUpload, false)) ReportLogin();
}

// Returns while the routine still has steps to run, so a caller can't take the features as ready.
// In the first start `duringLoad` stays true until the last step; Load does not raise it again on
// later entries.
void MainCtrl::Init() {
    StartRoutine(StartInit());
}

// Each wait hands control back to the frame loop, so other code runs between the steps and may see
// the menu half prepared. The twelve waits of 0.02 seconds add at least 0.24 seconds to the work
// itself.
Routine MainCtrl::StartInit() {
    // Worked out anew at each entry of the menu, so that the profile's total follows the talents
    // themselves.
    PlayerPrfsTools::PlayData.talent_level = TalentShow::GetTalentAllLv();
    // The naming dialog draws its proposals from these lists, so they are read in the first step.
    writeName->SelNameList();
    AchievementCtrl::CheckLifetimeLines();
    co_await Seconds(kStepSeconds);

    talentShow->Init();
    co_await Seconds(kStepSeconds);

    TalentShow::CheckRedPoint();
    storeCtrl->Init();
    co_await Seconds(kStepSeconds);

    watchADGetDiamond->UpdateUI();
    UpdateUI();
    co_await Seconds(kStepSeconds);

    HeirloomEquip::ReportGrooves();
    co_await Seconds(kStepSeconds);

    dramaShow_Main->Init();

    // While `tag_testHide` is set, the player's grade is neither fetched nor shown here, but the
    // later steps still run.
    if (QualifyCtrl& standing = QualifyCtrl::Instance(); !standing.tag_testHide) {
        standing.GetPlayerGrade();
        standing.UpdateLocalQualifyingMsg();
        qualifyEnter->CheckShowWangzheMedal();
    }
    // Comes before FinishLoading, so that a first-time player's guide has begun, and `btnQualify`
    // is off, by the time loading ends.
    CheckGuid();
    co_await Seconds(kStepSeconds);

    heirloomLottery->UpdateUI();
    CheckHeirloomBtnColor();
    CheckQualifyBtnColor();
    CheckDramaBtnColor();
    co_await Seconds(kStepSeconds);

    // From here on the menu counts as entered, though the steps below are still to come.
    // `tag_enterGame` is not lowered when the scene changes here, as it speaks of the process.
    SceneLoadingCtrl::Instance().FinishLoading();
    GameDataController::tag_enterGame = true;
    GameDataController::sceneType = SceneType::Main;
    co_await Seconds(kStepSeconds);

    // The port is initialised only once the profile has its guide flag; the check of the button's
    // lock is made either way.
    if (PlayerPrfsTools::PlayData.tag_onHookGuid) HookCtrl::Instance().Init();
    CheckHookOpen();
    co_await Seconds(kStepSeconds);

    TellOfSetAside();
    DataController::TellUntoldConflict();
    MainHintCtrl::instance->ShowHintText();
    archiveCtrl->Init();
    co_await Seconds(kStepSeconds);

    dailyMissionCtrl->Init();
    signInRewardShow_7->UpdateUI();
    co_await Seconds(kStepSeconds);

    mainLoading.InitOver();
    co_await Seconds(kStepSeconds);

    // Lowered only after InitOver. The sign-in request is cleared as it is read, so one request
    // opens the panel once, and its UpdateUI has already run by then.
    duringLoad = false;
    if (std::exchange(MainHintCtrl::instance->tag_showSiginIn, false)) signInRewardShow_7->AutoShowTab();
    if (PlayerPrfsTools::isNewUser) StatsSDKInit::SendEvent("loading_after");
}

// The two guides are decided separately: the talent guide does not depend on `tag_FirstTimeIn`, so
// it may be started for an old player too.
void MainCtrl::CheckGuid() {
    if (Global::tag_talentGuid) guid_Talent->ActGuid();
    if (!PlayerPrfsTools::PlayData.tag_FirstTimeIn) return;
    startGuid->BeginGuid();
    btnQualify.SetInteractable(false);
}
