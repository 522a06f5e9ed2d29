#include "life/menu/GameMenuCtrl.h"

#include "foundation/player/GameDataController.h"
#include "life/game/GameCtrl.h"
#include "seasons/results/DramaRanklistCtrl.h"

void GameMenuCtrl::ClickRetire() {
    SoundCtrl::Play(SoundType::Click);
    // A scenario is left through its result, over the menu, to which its close button returns.
    if (GameDataController::Instance().tag_actDrama) {
        GameCtrl::instance->dramaRanklistCtrl->ShowTab_HasReward(GameDataController::Instance().drama_season, true);
        return;
    }
    SetActive(false);
    retire_obj.SetActive(true);
}
