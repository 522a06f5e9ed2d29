#pragma once

#include "engine/Ui.h"
#include "foundation/startup/MainLoading.h"

class AccountCtrl;
class AchievementShow;
class AnnouncementManager;
class ArchiveCtrl;
class DailyMissionCtrl;
class DramaShow_Main;
class FereChooseSex;
class Guid_Heirloom;
class Guid_Heirloom_Before;
class Guid_Qualify;
class Guid_Talent;
class HeirloomLottery;
class HeirloomShow;
class QualifyEnter;
class RanklistCtrl;
class SelfSummary;
class SignInRewardShow_7;
class StartGuidCtrl;
class StoreCtrl;
class TalentShow;
class WatchADGetDiamond;
class WriteName;

// The main menu, and the hub of the main scene: it runs start-up, and features reach each other's panels through it.
class MainCtrl : public ui::Panel {
public:
    MainCtrl(ui::Node* parent, std::string name);

    static inline Handle<MainCtrl> instance;
    static inline bool hasLoad = false;     // the once-per-process part of start-up has run
    static inline bool duringLoad = false;  // start-up is under way

    // Prepares the menu's features, a few each frame. Runs whenever the scene is entered.
    void Init();

    // Starting a life.
    void StartLeisureMode();
    void LoadGameScene();

    // The menu's buttons.
    void ShowClan();
    void ShowHeirloom();
    void ShowHook();
    void ShowQualify();
    void ShowSignInRewardShow_7();
    void ShowAchievement();
    void ShowRanklist();
    void ShowArchive();
    void ShowMenu();
    // Opens the naming dialog, and says no, while the player has no name.
    bool RequireName();

    // Balances, locks and red points.
    void UpdateUI();
    void UpdateTalentPoint();
    void UpdateDiamond();
    void CtrlAchieveRed();
    void CheckHookOpen();
    void CtrlHookRed(bool isShow) { objRedPoint_hook.SetActive(isShow); }
    void CheckHeirloomBtnColor();
    void CheckQualifyBtnColor();
    void CheckDramaBtnColor();

    // Raised when a balance is shown anew, for the panels that show one too.
    Event<> balancesChanged;

    // The panels, set by their areas' Scene.cpp.
    MainLoading mainLoading{this, "mainLoading"};
    WriteName* writeName = nullptr;

    ui::Dialog* objMenu = nullptr;
    SelfSummary* selfSummary = nullptr;

    StartGuidCtrl* startGuid = nullptr;
    Guid_Talent* guid_Talent = nullptr;
    Guid_Heirloom* guid_Heirloom = nullptr;
    Guid_Heirloom_Before* guid_Heirloom_Before = nullptr;
    Guid_Qualify* guid_Qualify = nullptr;

    FereChooseSex* fereChooseSex = nullptr;

    TalentShow* talentShow = nullptr;

    HeirloomShow* heirloomShow = nullptr;
    HeirloomLottery* heirloomLottery = nullptr;

    AchievementShow* achievementShow = nullptr;
    ArchiveCtrl* archiveCtrl = nullptr;
    DailyMissionCtrl* dailyMissionCtrl = nullptr;
    SignInRewardShow_7* signInRewardShow_7 = nullptr;

    AnnouncementManager* announcement = nullptr;
    AccountCtrl* account = nullptr;

    QualifyEnter* qualifyEnter = nullptr;
    RanklistCtrl* ranklistCtrl = nullptr;

    DramaShow_Main* dramaShow_Main = nullptr;

    StoreCtrl* storeCtrl = nullptr;
    WatchADGetDiamond* watchADGetDiamond = nullptr;

    // The controls, which guides lift. Those without a handler here get one from their area's Scene.cpp.
    ui::Button btnStart{this, "btnStart", [this] { StartLeisureMode(); }};
    ui::Button btnTalent{this, "btnTalent", [this] { ShowClan(); }};
    ui::Button btnHeirloom{this, "btnHeirloom", [this] { ShowHeirloom(); }};
    ui::Button btnHook{this, "btnHook", [this] { ShowHook(); }};
    ui::Button btnQualify{this, "btnQualify", [this] { ShowQualify(); }};
    ui::Button btnSignIn{this, "btnSignIn", [this] { ShowSignInRewardShow_7(); }};
    ui::Button btnAchievement{this, "btnAchievement", [this] { ShowAchievement(); }};
    ui::Button btnRanklist{this, "btnRanklist", [this] { ShowRanklist(); }};
    ui::Button btnArchive{this, "btnArchive", [this] { ShowArchive(); }};
    ui::Button btnMenu{this, "btnMenu", [this] { ShowMenu(); }};
    ui::Button btnDrama{this, "btnDrama"};
    ui::Button btnStore{this, "btnStore"};
    ui::Button btnGift{this, "btnGift"};
    ui::Button btnDiamondOffer{this, "btnDiamondOffer"};

    // Red points, which their features light.
    ui::Node objRedPoint_talent{this, "objRedPoint_talent", ui::hidden};
    ui::Node objRedPoint_heirloom{this, "objRedPoint_heirloom", ui::hidden};
    ui::Node objRedPoint_hook{this, "objRedPoint_hook", ui::hidden};
    ui::Node objRedPoint_qualify{this, "objRedPoint_qualify", ui::hidden};
    ui::Node objRedPoint_drama{this, "objRedPoint_drama", ui::hidden};
    ui::Node objRedPoint_Achieve{this, "objRedPoint_Achieve", ui::hidden};
    ui::Node objRedPoint_signIn{this, "objRedPoint_signIn", ui::hidden};
    ui::Node objRedPoint_gift{&btnGift, "objRedPoint_gift", ui::hidden};

private:
    void OnCreated() override;
    void OnStarted() override;
    void Load();
    Routine StartInit();
    void CheckGuid();

    void CheckHeirloomOpen();
    void CheckQualifyOpen();

    ui::Text txTalentPoint{this, "txTalentPoint"};
    ui::Text txDiamond{this, "txDiamond"};
    ui::Text txVersion{this, "txVersion"};
    ui::Node imgHookBtnLock{this, "imgHookBtnLock"};
    ui::Node imgHeirloomBtnLock{this, "imgHeirloomBtnLock"};
    ui::Node imgQualifyBtnLock{this, "imgQualifyBtnLock"};
    ui::Node imgDramaBtnLock{this, "imgDramaBtnLock", ui::hidden};
    ui::Node objQualify{this, "objQualify", ui::hidden};
    ui::Image iconBigLv{&objQualify, "iconBigLv"};
    ui::Image iconSmallLv{&objQualify, "iconSmallLv"};

    bool needUpload = false;  // this start's login is still to be reported
};
