/*
 * Builds the page of talent offers and supplies the talent side of an exchange. A chosen card
 * opens the page's dialog, whose inherited Exchange calls Gain and Deliver here. With too few
 * diamonds the message goes through MainHintCtrl when there is one, and through the shop's own
 * dialog otherwise.
 */
#include "shop/store/StoreTalent.h"

#include "engine/Format.h"
#include "foundation/player/GameDataController.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "life/hints/MainHintCtrl.h"
#include "online/analytics/Track.h"
#include "shop/store/StoreCtrl.h"
#include "shop/store/StoreData.h"

StoreItemTalent::StoreItemTalent(ui::Node* parent, std::string name, const StoreData& data, Choose choose)
    : StoreItem(parent, std::move(name), data, std::move(choose)) {
    if (data.exGetValue != 0) txExGet.SetText("+" + ToText(data.exGetValue));
}

double StoreExchangeTalent::Gain(const StoreData& offer) const {
    // An offer of 100 with a bonus of 20 gives 120, the amount that the dialog, the credit and the
    // receipt all use.
    return offer.getValue + offer.exGetValue;
}

void StoreExchangeTalent::Deliver(const StoreData& offer) {
    PlayerPrfsTools::PlayData.talentPoint += Gain(offer);
    // Exchange has already taken the diamonds; this only reports them.
    Track::Spent(Track::Resource::Diamond, offer.cost, kReason);
    Track::Gained(Track::Resource::Point, Gain(offer), kReason);
    TrackPurchase(offer, "point");
}

void StoreExchangeTalent::ReportShortage() {
    if (!MainHintCtrl::instance) return StoreExchange::ReportShortage();
    StoreCtrl::instance->ShowItem(StoreType::Diamond);
    MainHintCtrl::instance->tag_showWatchADGetDiaTab = true;
    MainHintCtrl::instance->ShowDiamondNotEnough();
    MainHintCtrl::instance->ShowHintText();
}

void StoreTalent::Init() {
    cards.Clear();
    for (const auto& [id, offer] : GameDataController::dicStoreData_talent) {
        cards.Add(*offer, [this](const StoreData& chosen) { storeExchangeTalent.ShowTab(chosen); });
    }
}
