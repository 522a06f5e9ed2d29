#include "life/menu/GameMenuCtrl.h"

#include "foundation/player/GameDataController.h"

void GameMenuCtrl::ClickRetire() {
    SoundCtrl::Play(SoundType::Click);
    SetActive(false);
    if (GameDataController::Instance().tag_actDrama) {
        // TODO(seasons): DramaRanklistCtrl::ShowTab_HasReward(dramaCtrl->curSeason, true)
        return;
    }
    retire_obj.SetActive(true);
}
