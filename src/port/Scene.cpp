/*
 * Spawns the port's controllers into the main scene and publishes each through its class's static
 * instance.
 */
#include "foundation/Areas.h"
#include "foundation/menu/MainCtrl.h"
#include "port/offers/IncomePopups.h"
#include "port/offers/PointToPointAniCtrl.h"
#include "port/rewards/HookGetRewardTip.h"
#include "port/screen/HookUICtrl.h"

namespace port {

// Each instance is set from the address of the object that Spawn returned, so it refers to the one
// from the latest call.
void AddToMainScene(MainCtrl& main) {
    HookUICtrl::instance = &main.Spawn<HookUICtrl>("port");
    HookOfflineTip::instance = &main.Spawn<HookOfflineTip>("portOffline");
    HookOfflineForAD::instance = &main.Spawn<HookOfflineForAD>("portOfflineBonus");
    HookGetADIncome::instance = &main.Spawn<HookGetADIncome>("portWheelIncome");
    HookGetRewardTip::instance = &main.Spawn<HookGetRewardTip>("portRewardTip");
    PointToPointAniCtrl::instance = &main.Spawn<PointToPointAniCtrl>("portCoins");
}

void AddToGameScene(GameCtrl& /*game*/) {}

}  // namespace port
