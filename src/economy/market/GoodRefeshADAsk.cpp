/*
 * Offers a new roll of the market and shows the refreshes left out of the life's allowance. A
 * ticket leads to GrantRefresh, which takes one from the shared count, closes the dialog and has
 * the shop roll again.
 */
#include "economy/market/GoodRefeshADAsk.h"

#include "economy/market/GoodsShop.h"
#include "foundation/player/GameDataController.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"
#include "shop/ads/ADManager.h"

void GoodRefeshADAsk::Init() {
    txAdTime.SetText(Util::ToLanguageText("tx_code_sealDoublePriceADTime", GameDataController::refeshShopTime,
                                          GameDataController::kShopRefreshesPerLife));
    SetActive(true);
}

void GoodRefeshADAsk::GrantRefresh() {
    --GameDataController::refeshShopTime;
    SetActive(false);
    GameCtrl::instance->goodsShop->DoRefeshShop();
}

void GoodRefeshADAsk::OnClickADRefeshShop() {
    SoundCtrl::Play(SoundType::Click);
    ADManager::Instance().ShowADOnRefeshShop();
}

void GoodRefeshADAsk::GetADRewardFreeTicket() {
    // Handed over as a callback, so the refresh is granted only when StoreAndTicket runs it.
    m_StoreAndTicket.SpendTicket([this] { GrantRefresh(); });
}
