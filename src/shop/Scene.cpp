/*
 * Attaches the shop's dialogs and buttons to the menu or to a life. Both go through `AddShop`,
 * which creates the common dialogs and sets their static `instance`; each scene then adds its own
 * offers and wires its buttons. The controllers keep pointers taken from those instances, so
 * `AddShop` has to run first.
 */
#include "foundation/Areas.h"
#include "foundation/menu/MainCtrl.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "life/game/GameCtrl.h"
#include "life/game/HudButton.h"
#include "life/hints/GameHintCtrl.h"
#include "shop/ads/ADManager.h"
#include "shop/hints/Receipt.h"
#include "shop/hints/ShortageHint.h"
#include "shop/offers/WatchADAddMoney.h"
#include "shop/offers/WatchADAddMoneyNew.h"
#include "shop/offers/WatchADGetDiamond.h"
#include "shop/packs/FirstChargeAwardHint.h"
#include "shop/spouses/StoreUnlockFereHint.h"
#include "shop/store/StoreCtrl.h"
#include "shop/tickets/NotEnoughFreeTicketHint.h"

namespace shop {
namespace {

// What both scenes have.
void AddShop(ui::Node& controller) {
    // Placement flags are shared by both scenes and outlast them, so they are lowered here, before
    // this scene's panels can receive a grant.
    ADManager::Instance().DropPendingRewards();
    StoreCtrl::AddTo(controller, "storeCtrl");
    WatchADGetDiamond::AddTo(controller, "watchADGetDiamond");
    GetDiamondHint::AddTo(controller, "getDiamondHint");
    PurchaseAward::AddTo(controller, "purchaseAward");
    FirstChargeAwardHint::AddTo(controller, "firstChargeAwardHint");
    StoreUnlockFereHint::AddTo(controller, "storeUnlockFereHint");
    NotEnoughFreeTicketHint::AddTo(controller, "notEnoughFreeTicketHint");
}

void OpenShop() {
    // The instance is looked up at the click, so one plain function serves both scenes.
    StoreCtrl::instance->ShowItem(StoreType::Diamond);
}

void OpenDiamondOffer() {
    WatchADGetDiamond::instance->SetActive(true);
}

// The gift is advertised from the second life on, or as soon as it waits to be claimed.
void UpdateGiftButton(MainCtrl& main) {
    const LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
    // With no award waiting, the button is hidden at a `playGameTimes` of 1 and shown at 2,
    // provided `isFirstCharge` holds. A waiting award shows it whatever the other two say.
    main.btnGift.SetActive((profile.isFirstCharge && profile.playGameTimes > 1) || profile.isWaitGetChargeAward);
    main.objRedPoint_gift.SetActive(profile.isWaitGetChargeAward);
}

}  // namespace

void AddToMainScene(MainCtrl& main) {
    AddShop(main);
    main.storeCtrl = StoreCtrl::instance;
    main.watchADGetDiamond = WatchADGetDiamond::instance;
    ShortageHint::AddTo(main, "shortageHint");

    main.btnStore.SetHandler(OpenShop);
    main.btnDiamondOffer.SetHandler(OpenDiamondOffer);
    main.btnGift.SetActive(false);  // until the profile has been read
    main.btnGift.SetHandler([] { FirstChargeAwardHint::instance->Show(); });
    // Capturing `main` by reference holds because the event is a member of `main` itself. The
    // handler also relies on `storeCtrl`, assigned above.
    main.balancesChanged.Subscribe(main, [&main] {
        UpdateGiftButton(main);
        main.storeCtrl->UpdateUI();
    });
}

// Expects `GameHintCtrl::instance` to exist already, as it is dereferenced without a test.
void AddToGameScene(GameCtrl& game) {
    AddShop(game);
    game.storeCtrl = StoreCtrl::instance;
    GameHintCtrl::instance->watchADAddMoneyNew = &WatchADAddMoneyNew::AddTo(game, "watchADAddMoneyNew");
    GameHintCtrl::instance->m_GetDiamondHint = GetDiamondHint::instance;
    WatchADAddMoney& moneyOffer = WatchADAddMoney::AddTo(game, "watchADAddMoney");

    // The capture refers to the spawned dialog and not to the local name, so it stays valid after
    // this function returns, for as long as the dialog lives.
    game.hud.Spawn<HudButton>("btnMoneyOffer", "shop_money_offer", "tx_video_moneyButton",
                              [&moneyOffer] { moneyOffer.ShowMsg(); });
    game.hud.Spawn<HudButton>("btnDiamondOffer", "shop_diamond_offer", "tx_store_tabDiamond", OpenDiamondOffer);
    game.hud.Spawn<HudButton>("btnStore", "menu_shop", "tx_store_title", OpenShop);
}

}  // namespace shop
