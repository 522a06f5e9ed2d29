/*
 * Builds the windows of ranked play under the main scene and the game scene and stores their
 * addresses in the controllers, through which other code, such as ChallengeHint, opens them. The
 * handler of the race button looks up game.qualifyPKMsg at the tap, not when it is set.
 */
#include "foundation/Areas.h"
#include "foundation/menu/MainCtrl.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "ranked/duel/ChallengeCtrl.h"
#include "ranked/duel/ChallengeHint.h"
#include "ranked/grade/QualifyEnter.h"
#include "ranked/lists/RanklistCtrl.h"
#include "ranked/race/QualifyPKMsg.h"
#include "ranked/settlement/QualifyingSettlement.h"
#include "ranked/settlement/QualifyingSettlementLevelMsg.h"

namespace ranked {

void AddToMainScene(MainCtrl& main) {
    main.qualifyEnter = &main.Spawn<QualifyEnter>("ranked");
    main.ranklistCtrl = &main.Spawn<RanklistCtrl>("ranklists");
}

void AddToGameScene(GameCtrl& game) {
    game.qualifyPKMsg = &game.Spawn<QualifyPKMsg>("race");
    game.objBtnQualifyPKMsg.SetSprite(Util::ToLanguageImg("menu_ranked"));
    game.objBtnQualifyPKMsg.SetHandler([&game] { game.qualifyPKMsg->Open(); });
    game.qualifyingSettlement = &game.Spawn<QualifyingSettlement>("settlement");
    game.qualifyingSettlementLevelMsg = &game.Spawn<QualifyingSettlementLevelMsg>("levelChange");

    // GameHintCtrl::instance must already be set when this runs.
    GameHintCtrl::instance->m_ChallengeHint = &game.Spawn<ChallengeHint>("duelOffer");
    // The result window is spawned first, as an argument, because the duel keeps a reference to it
    // and hands it the outcome.
    game.challengeCtrl = &game.Spawn<ChallengeCtrl>("duel", game.Spawn<ChallengeOverHint>("duelResult"));
}

}  // namespace ranked
