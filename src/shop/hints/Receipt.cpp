/*
 * Shows a received amount with its icon and, on closing, hands over to the subclass through
 * OnClosed. A purchase may lead on to the first-charge gift, while the diamond hint runs the
 * scene's queue of popups.
 */
#include "shop/hints/Receipt.h"

#include <utility>

#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "shop/CurrentScene.h"
#include "shop/packs/FirstChargeAwardHint.h"

void Receipt::ShowAmount(const std::string& value, StoreType storeType) {
    textValue.SetText(value);
    if (storeType == StoreType::Diamond) imgIcon.SetSprite(Util::ToLanguageImg("icon_diamond"));
    if (storeType == StoreType::Talent) imgIcon.SetSprite(Util::ToLanguageImg("icon_talent"));
    if (storeType == StoreType::FreeTicket) imgIcon.SetSprite(Util::ToLanguageImg("icon_ticket"));
    SetActive(true);
}

void Receipt::Close() {
    // First, as what follows may be another amount for this very popup.
    SetActive(false);
    OnClosed();
}

void PurchaseAward::OnClosed() {
    // Reading the flag also clears it, so one raising opens the gift once; the save below makes
    // the clearing last.
    if (!std::exchange(PlayerPrfsTools::PlayData.isShowFirstChargeAward, false)) return;
    FirstChargeAwardHint::instance->Show();
    PlayerPrfsTools::SaveUserData();
}

void GetDiamondHint::Show(double diamondCount) {
    ShowAmount(ToText(diamondCount), StoreType::Diamond);
}

void GetDiamondHint::OnClosed() {
    SoundCtrl::Play(SoundType::Close);
    shop::ShowNextHint();
}
