// MainCtrl's start-up: what happens once in a process, and what happens whenever the menu is entered.

#include "engine/App.h"
#include "engine/DateTime.h"
#include "engine/PlayerPrefs.h"
#include "foundation/menu/MainCtrl.h"
#include "foundation/naming/WriteName.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Global.h"
#include "foundation/player/Player.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/startup/SceneLoadingCtrl.h"
#include "life/hints/MainHintCtrl.h"

namespace {

constexpr float kStepSeconds = 0.02f;

void RecordRegistration() {
    if (!PlayerPrfsTools::PlayData.tag_FirstTimeIn || PlayerPrefs::HasKey(PlayerPrfsTools::kRegisterTimeKey)) return;
    PlayerPrefs::SetString(PlayerPrfsTools::kRegisterTimeKey, DateTime::Utc8Now().ToShortDateString());
    PlayerPrefs::Save();
    Global::first_login = true;
}

}  // namespace

MainCtrl::MainCtrl(ui::Node* parent, std::string name) : Panel(parent, std::move(name)) { instance = this; }

void MainCtrl::OnCreated() {
    App::KeepAwake(true);
    // TODO(online): AuthController::Init
    Load();
    CtrlAchieveRed();
    txVersion.SetText(Format("V{0}", App::Version()));
}

void MainCtrl::Load() {
    if (hasLoad) return;
    needUpload = true;
    duringLoad = true;
    // TODO(online): LoadVersion, which starts the routine GetVisonMsg
    PlayerPrfsTools::GetUserData();
    RecordRegistration();
    PlayerPrfsTools::RefreshNewUser();
    Player::Instance().StartRecordTime();
    mainLoading.LoadData();
    Player::Instance().StartInitName();
    hasLoad = true;
}

void MainCtrl::OnStarted() {
    // TODO(online): ThirdPluginsInit::Init
    if (!std::exchange(needUpload, false)) return;
    // TODO(online): the event "login" and the user properties of a login
}

void MainCtrl::Init() { StartRoutine(StartInit()); }

Routine MainCtrl::StartInit() {
    // TODO(heirlooms): the profile's talent_level = TalentShow::GetTalentAllLv()
    writeName->SelNameList();
    // TODO(honours): CheckAchievement, the lifetime honour lines
    co_await Seconds(kStepSeconds);

    // TODO(heirlooms): TalentShow::Init
    co_await Seconds(kStepSeconds);

    // TODO(heirlooms): TalentShow::CheckRedPoint

    // TODO(shop): StoreCtrl::Init
    co_await Seconds(kStepSeconds);

    // TODO(shop): WatchADGetDiamond::UpdateUI
    UpdateUI();
    co_await Seconds(kStepSeconds);

    Global::tag_finishRanklistNationalLoad_main = false;
    Global::tag_finishRanklistLastLoad_main = false;
    Global::tag_finishDRHasRewardLoad_main = Drama_Season::None;
    Global::tag_finishDRNoRewardLoad_main = Drama_Season::None;
    // TODO(heirlooms): HeirloomShow::Init
    co_await Seconds(kStepSeconds);

    // TODO(seasons): DramaShow_Main::Init

    // TODO(ranked): QualifyCtrl::GetPlayerGrade, UpdateLocalQualifyingMsg; QualifyEnter::CheckShowWangzheMedal
    CheckGuid();
    co_await Seconds(kStepSeconds);

    // TODO(heirlooms): HeirloomLottery::Init and UpdateUI
    CheckHeirloomBtnColor();
    CheckQualifyBtnColor();
    CheckDramaBtnColor();
    co_await Seconds(kStepSeconds);

    SceneLoadingCtrl::Instance().FinishLoading();
    GameDataController::tag_enterGame = true;
    GameDataController::sceneType = SceneType::Main;
    co_await Seconds(kStepSeconds);

    // TODO(port): HookCtrl::Init, when the profile's tag_onHookGuid is set
    CheckHookOpen();
    co_await Seconds(kStepSeconds);

    MainHintCtrl::instance->ShowHintText();
    // TODO(honours): ArchiveCtrl::Init
    co_await Seconds(kStepSeconds);

    // TODO(honours): DailyMissionCtrl::Init
    co_await Seconds(kStepSeconds);

    mainLoading.InitOver();
    co_await Seconds(kStepSeconds);

    duringLoad = false;
    // TODO(online): for a new user, the counted event "loading_after"
}

void MainCtrl::CheckGuid() {
    // TODO(life): when Global::tag_talentGuid is set, Guid_Talent::ActGuid
    if (!PlayerPrfsTools::PlayData.tag_FirstTimeIn) return;
    // TODO(life): StartGuidCtrl::BeginGuid(StartGuidType::start), and btnQualify is made non-interactive
}
