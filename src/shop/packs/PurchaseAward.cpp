/*
 * Shows the amount just received and, once dismissed, leads on to the first-charge gift if
 * StoreDiamond::SucceedBuy has asked for it.
 */
#include "shop/packs/PurchaseAward.h"

#include <utility>

#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/Util.h"
#include "shop/packs/FirstChargeAwardHint.h"

void PurchaseAward::ShowPurchaseAward(const std::string& value, StoreType storeType) {
    textValue.SetText(value);
    if (storeType == StoreType::Diamond) imgIcon.SetSprite(Util::ToLanguageImg("icon_diamond"));
    if (storeType == StoreType::Talent) imgIcon.SetSprite(Util::ToLanguageImg("icon_talent"));
    if (storeType == StoreType::FreeTicket) imgIcon.SetSprite(Util::ToLanguageImg("icon_ticket"));
    SetActive(true);
}

void PurchaseAward::Close() {
    Hide();
    // The exchange reads and clears the flag in one step, so one request opens the gift once; the
    // save below keeps the cleared flag.
    if (!std::exchange(PlayerPrfsTools::PlayData.isShowFirstChargeAward, false)) return;
    FirstChargeAwardHint::instance->Show();
    PlayerPrfsTools::SaveUserData();
}
