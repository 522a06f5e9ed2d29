/*
 * Opens the dialog for a spent ticket balance and holds the handles of the offer behind it until a
 * button is pressed: OK may show that offer again, while the other button passes the same handles
 * on to the shop.
 */
#include "shop/tickets/NotEnoughFreeTicketHint.h"

#include "foundation/player/GameDataController.h"
#include "foundation/player/Global.h"
#include "foundation/sound/SoundCtrl.h"
#include "shop/store/StoreCtrl.h"

void NotEnoughFreeTicketHint::ShowNotEnoughFreeTicket(std::vector<Handle<ui::Node>> offer) {
    needShowObjList = std::move(offer);
    SetActive(true);
}

void NotEnoughFreeTicketHint::OnClickOK() {
    Hide();
    SoundCtrl::Play(SoundType::Click);
    // The offers after a life has ended stepped aside for this dialog.
    if (GameDataController::sceneType == SceneType::Game && !Global::isGameStart) SetAllActive(needShowObjList, true);
}

void NotEnoughFreeTicketHint::ShowStore() {
    Hide();
    StoreCtrl::instance->OpenStore(needShowObjList);
}
