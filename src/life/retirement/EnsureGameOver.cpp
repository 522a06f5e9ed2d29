/*
 * Acts on the answers to the two retirement questions. A confirmed retirement at the due age takes
 * one of three endings, for a drama, a ranked life or a plain one; retiring early goes through
 * AheadRetired instead.
 */
#include "life/retirement/EnsureGameOver.h"

#include "foundation/player/GameDataController.h"
#include "foundation/player/Global.h"
#include "honours/HonourIds.h"
#include "honours/missions/DailyMissionState.h"
#include "life/game/GameCtrl.h"
#include "ranked/grade/QualifyCtrl.h"
#include "ranked/race/QualifyPKMsg.h"
#include "seasons/results/DramaRanklistCtrl.h"

void EnsureGameOver::Ensure_OK() {
    SoundCtrl::Play(SoundType::Click);
    SetActive(false);
    GameCtrl& game = *GameCtrl::instance;
    // Set before the branches, so that it holds whichever ending follows.
    game.tag_sureRetire = true;
    // Tested first, so a drama ends as a drama even if the ranked flag is set too; GameOver is
    // called here only when neither is.
    if (GameDataController::Instance().tag_actDrama) {
        Global::isGameStart = false;
        game.dramaRanklistCtrl->ShowTab_HasReward(GameDataController::Instance().drama_season, false);
        return;
    }
    if (QualifyCtrl::Instance().tag_qualifyMode) {
        game.qualifyPKMsg->CheckAllRetireAge();
        DailyMissionState::Instance().DailyMissionExecute(HonourId::RankedLife);
        return;
    }
    game.GameOver();
}

void EnsureGameOver::Cancel() {
    SoundCtrl::Play(SoundType::Close);
    SetActive(false);
    GameCtrl::instance->SetCanShowChallengeHint();
}

void EnsureEarlyRetirement::Retire() {
    SetActive(false);
    GameCtrl::instance->AheadRetired();
}
