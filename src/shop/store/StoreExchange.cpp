/*
 * Confirms and carries out an exchange of diamonds for whatever the derived dialog supplies.
 * ShowTab remembers the offer and fills the dialog; Exchange then checks the balance, takes the
 * price and calls Deliver. Derived classes decide the amount through Gain and credit it in
 * Deliver, while payment, saving and the receipt stay here.
 */
#include "shop/store/StoreExchange.h"

#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "online/account/DataController.h"
#include "online/analytics/Track.h"
#include "shop/CurrentScene.h"
#include "shop/hints/Receipt.h"
#include "shop/store/StoreCtrl.h"
#include "shop/store/StoreData.h"

void StoreExchange::ShowTab(const StoreData& pData) {
    // Only the address is kept, so the row must outlive its use here, and Exchange needs this set
    // first.
    data = &pData;
    txName.SetText(Util::ToLanguageText(pData.corner));
    icon.SetSprite(Util::ToLanguageImg(pData.icon));
    txCost.SetText(ToText(pData.cost));
    txGet.SetText(ToText(Gain(pData)));
    SetActive(true);
}

void StoreExchange::Exchange() {
    SetActive(false);
    double& diamond = PlayerPrfsTools::PlayData.diamond;
    // Exactly the price is enough: 100 diamonds cover a cost of 100 and leave 0.
    if (diamond < data->cost) return ReportShortage();

    SoundCtrl::Play(SoundType::CostMoney);
    diamond -= data->cost;
    Deliver(*data);
    // Saving after both the payment and the credit keeps the two together in the stored profile.
    PlayerPrfsTools::SaveUserData();
    shop::RefreshBalances();
    PurchaseAward::instance->ShowPurchaseAward(ToText(Gain(*data)), data->type);
    DataController::AutoUploadUserData();
}

void StoreExchange::ReportShortage() {
    StoreCtrl::instance->ShowDiamongNotEnough();
}

void StoreExchange::TrackPurchase(const StoreData& offer, const char* storeType) {
    Track::Event("buy_item", {{"store_type", storeType},
                              {"item_id", ToText(offer.ID)},
                              {"item_name", Util::ToLanguageText(offer.corner)},
                              {"item_price", offer.cost},
                              {"cost_type", "diamond"}});
}
