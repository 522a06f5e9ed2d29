/*
 * Answers the main menu's buttons and keeps its balances, locks and red dots up to date. Most
 * buttons first pass `RequireName`, and some then need a total talent level, before their panel
 * opens. The lock pictures are set from the same level thresholds as the clicks, so both must
 * change together. Starting a game switches ranked mode off and then hands over to the scene
 * loader.
 */
#include "foundation/menu/MainCtrl.h"

#include "engine/PlayerPrefs.h"
#include "foundation/naming/WriteName.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Global.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/startup/SceneLoadingCtrl.h"
#include "foundation/util/Util.h"
#include "heirlooms/collection/HeirloomShow.h"
#include "heirlooms/talents/TalentShow.h"
#include "honours/achievements/AchievementShow.h"
#include "honours/archive/ArchiveCtrl.h"
#include "honours/calendar/SignInRewardShow_7.h"
#include "life/guides/MenuGuides.h"
#include "life/hints/MainHintCtrl.h"
#include "online/analytics/AttributionManager.h"
#include "online/analytics/StatsSDKInit.h"
#include "online/analytics/Track.h"
#include "port/screen/HookUICtrl.h"
#include "port/state/HookCtrl.h"
#include "ranked/grade/QualifyCtrl.h"
#include "ranked/grade/QualifyEnter.h"
#include "ranked/lists/RanklistCtrl.h"
#include "seasons/window/DramaShow_Main.h"

namespace {

constexpr auto kDramaUnlockKey = "DramaUnlock";  // 1 once the scenarios have been announced
constexpr int kDramaHerald = 3008;               // the spouse who announces them

// The total is inclusive: a player exactly at the required level passes.
bool HasTalentLevel(int level) {
    // Start-up and every upgrade keep this equal to the sum over the tree.
    return PlayerPrfsTools::PlayData.talent_level >= level;
}

// Says what is missing when the total talent level is too low.
bool RequireTalentLevel(int level, const char* hintKey) {
    if (HasTalentLevel(level)) return true;
    MainHintCtrl::instance->Tell(Util::ToLanguageText(hintKey, level));
    return false;
}

}  // namespace

// A false result means the caller must give up its action; the name panel has already been given a
// rolled name by then.
bool MainCtrl::RequireName() {
    if (!PlayerPrfsTools::PlayData.name.empty()) return true;
    writeName->SetRollName();
    return false;
}

void MainCtrl::StartLeisureMode() {
    if (!RequireName()) {
        // The start guide is closed on this path too, since `LoadGameScene`, which otherwise
        // closes it, is not reached.
        startGuid->closeGuid();
        return;
    }
    // Must come before loading, so that the game scene does not start in ranked mode.
    QualifyCtrl::Instance().SwitchQualify(false);
    LoadGameScene();
}

void MainCtrl::LoadGameScene() {
    SoundCtrl::Play(SoundType::StartGame);
    SceneLoadingCtrl::Instance().LoadScene(SceneType::Game);
    // Marks the time between the two scenes, until something else sets the scene type.
    GameDataController::sceneType = SceneType::Loading;
    if (PlayerPrfsTools::isNewUser) {
        AttributionManager::SendEvent("click_begin");
        StatsSDKInit::SendEvent("click_begin");
        Track::Event("guid_system", {{"sysName", "点击开始游戏"}});
    }
    startGuid->closeGuid();
}

void MainCtrl::ShowClan() {
    if (!RequireName()) return;
    talentShow->SetActive(true);
}

void MainCtrl::ShowHeirloom() {
    if (RequireName()) CheckHeirloomOpen();
}

// Checks the level but not the name, which `ShowHeirloom` has done. The guide runs as long as no
// heirloom is marked, that is while `curMarkID` is 0.
void MainCtrl::CheckHeirloomOpen() {
    if (!RequireTalentLevel(GameDataController::heirloomUnlockLv, "tx_code_unlockHeirloomRequire")) return;
    heirloomShow->SetActive(true);
    if (PlayerPrfsTools::PlayData.heirloomSaveList.curMarkID == 0) guid_Heirloom->ActGuid();
}

void MainCtrl::ShowHook() {
    // The name is asked for first, and a missing one stops the test there, so the player never
    // gets both prompts from one click.
    if (!RequireName() || !RequireTalentLevel(GameDataController::hookUnlockLv, "code_tx_HookTalentNeed")) return;
    HookUICtrl::instance->OnClickShow();
}

void MainCtrl::ShowQualify() {
    if (!RequireName()) return;
    // The hidden mode is reported before the level is looked at, so nobody is told to raise a
    // level for something that is not open.
    if (QualifyCtrl::Instance().tag_testHide)
        return MainHintCtrl::instance->Tell(Util::ToLanguageText("tx_code_notOpen"));
    CheckQualifyOpen();
}

void MainCtrl::CheckQualifyOpen() {
    if (!RequireTalentLevel(GameDataController::qualifyUnlockLv, "code_qualifyingUnlockRequire")) return;
    // The red dot goes out only once the level suffices; a refused click leaves it lit.
    objRedPoint_qualify.SetActive(false);
    qualifyEnter->SetActive(true);
}

void MainCtrl::ShowSignInRewardShow_7() {
    if (!RequireName()) return;
    signInRewardShow_7->SetActive(true);
}

void MainCtrl::ShowAchievement() {
    if (!RequireName()) return;
    achievementShow->SetActive(true);
}

void MainCtrl::ShowRanklist() {
    if (!RequireName()) return;
    ranklistCtrl->SetActive(true);
}

// Unlike the other panels opened here, the archive needs no name.
void MainCtrl::ShowArchive() {
    StatsSDKInit::SendEvent("showArchive");
    archiveCtrl->ShowCtrl();
}

void MainCtrl::ShowMenu() {
    if (!RequireName()) return;
    objMenu->SetActive(true);
}

// Each of the two updates raises `balancesChanged`, so listeners are called twice here and must
// cope with a repeat.
void MainCtrl::UpdateUI() {
    UpdateTalentPoint();
    UpdateDiamond();
}

void MainCtrl::UpdateTalentPoint() {
    txTalentPoint.SetText(ToText(PlayerPrfsTools::PlayData.talentPoint));
    balancesChanged();
}

void MainCtrl::UpdateDiamond() {
    txDiamond.SetText(ToText(PlayerPrfsTools::PlayData.diamond));
    balancesChanged();
}

void MainCtrl::CtrlAchieveRed() {
    objRedPoint_Achieve.SetActive(Global::achieve_Masket || Global::achieve_Achievement);
}

// A locked port never shows a red dot. An open one shows it until its guide has been done, and
// afterwards whenever the port asks for attention.
void MainCtrl::CheckHookOpen() {
    const bool open = HasTalentLevel(GameDataController::hookUnlockLv);
    imgHookBtnLock.SetActive(!open);
    CtrlHookRed(open && (!PlayerPrfsTools::PlayData.tag_onHookGuid || HookCtrl::ifNeedRedTip));
}

void MainCtrl::CheckHeirloomBtnColor() {
    imgHeirloomBtnLock.SetActive(!HasTalentLevel(GameDataController::heirloomUnlockLv));
}

void MainCtrl::CheckQualifyBtnColor() {
    const QualifyingSmallLevel* const level = QualifyCtrl::Instance().curLv;
    // Without a current grade there are no icons to show, and the whole button stays as it was.
    if (!level) return;
    const bool open = HasTalentLevel(GameDataController::qualifyUnlockLv);
    imgQualifyBtnLock.SetActive(!open);
    objQualify.SetActive(open);
    iconBigLv.SetSprite(Util::ToLanguageImg(level->fatherLevel->iconName));
    iconSmallLv.SetSprite(Util::ToLanguageImg(level->iconName));
}

// Announces the scenarios once per device. Until they unlock, each call only shows the lock; the
// call that finds them open removes it, lights the dot and shows the herald's hint. The key is
// saved at the end, and later calls return before touching the lock or the dot.
void MainCtrl::CheckDramaBtnColor() {
    if (PlayerPrefs::GetInt(kDramaUnlockKey) == 1) return;
    const bool open = DramaShow_Main::IsUnlocked();
    imgDramaBtnLock.SetActive(!open);
    if (!open) return;
    objRedPoint_drama.SetActive(true);
    MainHintCtrl::instance->ShowFereHint(kDramaHerald, Util::ToLanguageText("tx_code_dramaUnlockTip"),
                                         SoundType::PopTab, false);
    MainHintCtrl::instance->ShowHintText();
    PlayerPrefs::SetInt(kDramaUnlockKey, 1);
    PlayerPrefs::Save();
}
