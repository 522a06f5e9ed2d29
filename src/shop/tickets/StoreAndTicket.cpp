/*
 * Spends free tickets on a grant and leads to the shop, with one list of handles for what has to
 * step aside. SpendTicket either hands that list to the shortage dialog and stops, or takes the
 * ticket, runs the grant and saves.
 */
#include "shop/tickets/StoreAndTicket.h"

#include "engine/Format.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "online/account/DataController.h"
#include "online/analytics/StatsSDKInit.h"
#include "online/analytics/Track.h"
#include "shop/CurrentScene.h"
#include "shop/store/StoreCtrl.h"
#include "shop/tickets/NotEnoughFreeTicketHint.h"

StoreAndTicket::StoreAndTicket(ui::Node* parent, std::string name) : Panel(parent, std::move(name)) {
    // Climbs to the nearest Sheet around the widget; if there is none, the list starts empty.
    ui::Node* offer = parent;
    while (offer && !dynamic_cast<ui::Sheet*>(offer)) offer = offer->Parent();
    if (offer) needShowObjList.emplace_back(offer);
}

void StoreAndTicket::SpendTicket(const std::function<void()>& grant, Shortage shortage) {
    // A reference, so the decrement below changes the stored balance itself.
    double& tickets = PlayerPrfsTools::PlayData.freeWatchTicket;
    if (tickets <= 0) {
        if (shortage == Shortage::HidesOffer) SetAllActive(needShowObjList, false);
        NotEnoughFreeTicketHint::instance->ShowNotEnoughFreeTicket(needShowObjList);
        return;
    }

    --tickets;
    StatsSDKInit::SendEvent("useTicket");
    Track::Spent(Track::Resource::Ticket, 1, "广告");
    UpdateUI();
    shop::RefreshBalances();
    grant();
    PlayerPrfsTools::SaveUserData();  // the ticket and what it bought, in one write
    DataController::AutoUploadUserData();
}

void StoreAndTicket::UpdateUI() {
    freeTicket.SetText(ToText(PlayerPrfsTools::PlayData.freeWatchTicket));
}

void StoreAndTicket::OpenStore() {
    StoreCtrl::instance->OpenStore(needShowObjList);
}
