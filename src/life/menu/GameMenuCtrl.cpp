#include "life/menu/GameMenuCtrl.h"

#include "foundation/player/GameDataController.h"
#include "life/game/GameCtrl.h"
#include "seasons/results/DramaRanklistCtrl.h"

void GameMenuCtrl::ClickRetire() {
    SoundCtrl::Play(SoundType::Click);
    SetActive(false);
    if (GameDataController::Instance().tag_actDrama) {
        GameCtrl::instance->dramaRanklistCtrl->ShowTab_HasReward(GameDataController::Instance().drama_season, true);
        return;
    }
    retire_obj.SetActive(true);
}
