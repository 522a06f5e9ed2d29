/*
 * Puts this module's panels into the main scene and the game scene. Each function spawns them
 * under the scene's controller and stores the addresses of most in its fields, through which other
 * code finds them. Where one panel works with another, the code here also joins the two, by a
 * pointer, a constructor argument or a button's handler.
 */
#include "foundation/Areas.h"
#include "foundation/menu/MainCtrl.h"
#include "life/award/HintForScienceTreePoint.h"
#include "life/events/DailyEventCtrl.h"
#include "life/game/GameCtrl.h"
#include "life/game/HudButton.h"
#include "life/game_over/GameOverUIController.h"
#include "life/guides/GuidCtrl.h"
#include "life/guides/MenuGuides.h"
#include "life/hints/AssetLvHint.h"
#include "life/hints/GameHintCtrl.h"
#include "life/hints/MainHintCtrl.h"
#include "life/menu/GameMenuCtrl.h"
#include "life/menu/MainMenuCtrl.h"
#include "life/menu/SelfSummary.h"
#include "life/mood/ModEventTip.h"
#include "life/retirement/BeforeGameOver.h"
#include "life/retirement/EnsureGameOver.h"
#include "life/summary/MsgSummaryCtrl.h"

namespace life {

void AddToMainScene(MainCtrl& main) {
    main.Spawn<MainHintCtrl>("hints");
    main.objMenu = &main.Spawn<MainMenuCtrl>("settings");
    main.selfSummary = &main.Spawn<SelfSummary>("career");

    main.startGuid = &main.Spawn<StartGuidCtrl>("startGuide");
    main.guid_Talent = &main.Spawn<Guid_Talent>("talentGuide");
    main.guid_Heirloom = &main.Spawn<Guid_Heirloom>("heirloomGuide");
    main.guid_Heirloom_Before = &main.Spawn<Guid_Heirloom_Before>("heirloomUnlockGuide");
    main.guid_Qualify = &main.Spawn<Guid_Qualify>("rankedUnlockGuide");
}

void AddToGameScene(GameCtrl& game) {
    // Spawned first because the next two lines fill its pointers. Those panels are still children
    // of the game, not of the hint controller.
    auto& hints = game.Spawn<GameHintCtrl>("hints");
    hints.assetLvHint = &game.Spawn<AssetLvHint>("assetLvHint");
    hints.modEventTip = &game.Spawn<ModEventTip>("moodEvent");
    // Its deck is filled by Init, which reads dramaCtrl through GameCtrl::instance, so both must
    // be set by then.
    game.dailyEventCtrl = &game.Spawn<DailyEventCtrl>("dailyEvents");
    game.m_GuidCtrl = &game.Spawn<GuidCtrl>("firstGuide");

    auto& summary = game.Spawn<MsgSummaryCtrl>("summary");
    game.msgSummaryCtrl = &summary;
    // The handler holds a reference to the panel itself, so the panel has to live as long as the
    // button can be clicked.
    game.hud.Spawn<HudButton>("btnSummary", "icon_ledger", "tx_game_summary", [&summary] { summary.OnClickShow(); });

    // The inner Spawn is an argument, so the retirement dialog exists before the menu that
    // receives it is built.
    auto& menu = game.Spawn<GameMenuCtrl>("gameMenu", game.Spawn<EnsureEarlyRetirement>("earlyRetirement"));
    game.btnMenu.SetHandler([&menu] { menu.Open(); });

    game.beforeGameOver_UI = &game.Spawn<BeforeGameOver>("beforeGameOver");
    game.objEnsureGameoverTab = &game.Spawn<EnsureGameOver>("ensureGameOver");
    game.m_GameOverUIController = &game.Spawn<GameOverUIController>("gameOver");
    // One award popup for each kind of life. The ranked and scenario ones differ from the first in
    // the video they ask for and in what follows the tripling.
    game.hintForScienceTreePoint = &game.Spawn<HintForScienceTreePoint>("award");
    game.hintForScienceTreePoint_quailty = &game.Spawn<HintForScienceTreePoint_Qualify>("rankedAward");
    game.hintForScienceTreePoint_drama = &game.Spawn<HintForScienceTreePoint_Drama>("scenarioAward");
}

}  // namespace life
