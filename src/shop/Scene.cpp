#include "foundation/Areas.h"
#include "life/game/GameCtrl.h"
#include "life/game/HudButton.h"
#include "life/hints/GameHintCtrl.h"
#include "shop/ads/ADManager.h"
#include "shop/offers/WatchADAddMoney.h"
#include "shop/offers/WatchADAddMoneyNew.h"
#include "shop/offers/WatchADGetDiamond.h"
#include "shop/packs/FirstChargeAwardHint.h"
#include "shop/packs/GetDiamondHint.h"
#include "shop/packs/PurchaseAward.h"
#include "shop/store/StoreCtrl.h"
#include "shop/tickets/NotEnoughFreeTicketHint.h"

namespace shop {
namespace {

// What both scenes have.
void AddShop(ui::Node& controller) {
    ADManager::Instance().DropPendingRewards();
    StoreCtrl::AddTo(controller, "storeCtrl");
    WatchADGetDiamond::AddTo(controller, "watchADGetDiamond");
    PurchaseAward::AddTo(controller, "purchaseAward");
    FirstChargeAwardHint::AddTo(controller, "firstChargeAwardHint");
    NotEnoughFreeTicketHint::AddTo(controller, "notEnoughFreeTicketHint");
}

void OpenShop() {
    StoreCtrl::instance->ShowItem(StoreType::Diamond);
}

void OpenDiamondOffer() {
    WatchADGetDiamond::instance->SetActive(true);
}

}  // namespace

void AddToMainScene(MainCtrl& /*main*/) {}

void AddToGameScene(GameCtrl& game) {
    AddShop(game);
    game.storeCtrl = StoreCtrl::instance;
    GameHintCtrl::instance->watchADAddMoneyNew = &WatchADAddMoneyNew::AddTo(game, "watchADAddMoneyNew");
    GameHintCtrl::instance->m_GetDiamondHint = &GetDiamondHint::AddTo(game, "getDiamondHint");
    WatchADAddMoney& moneyOffer = WatchADAddMoney::AddTo(game, "watchADAddMoney");

    game.hud.Spawn<HudButton>("btnMoneyOffer", "shop_money_offer", "tx_video_moneyButton",
                              [&moneyOffer] { moneyOffer.ShowMsg(); });
    game.hud.Spawn<HudButton>("btnDiamondOffer", "shop_diamond_offer", "tx_store_tabDiamond", OpenDiamondOffer);
    game.hud.Spawn<HudButton>("btnStore", "menu_shop", "tx_store_title", OpenShop);
}

}  // namespace shop
