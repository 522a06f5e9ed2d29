/*
 * Presents the gift for a first purchase and hands it out. Two profile flags drive it:
 * isFirstCharge lets the popup open at all, and isWaitGetChargeAward chooses between collecting
 * the gift and going to the shop. GetAward lowers both, so later calls of Show return at once.
 */
#include "shop/packs/FirstChargeAwardHint.h"

#include "engine/Format.h"
#include "family/spouses/FerePersonBase.h"
#include "foundation/player/GameDataController.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"
#include "online/account/DataController.h"
#include "online/analytics/Track.h"
#include "shop/CurrentScene.h"
#include "shop/store/StoreCtrl.h"

void FirstChargeAwardHint::Show() {
    const LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
    if (!profile.isFirstCharge) return;
    // While the gift waits, the close button is hidden along with the buy button, which leaves
    // collecting as the choice.
    goBtnGetAward.SetActive(profile.isWaitGetChargeAward);
    goBtnBuy.SetActive(!profile.isWaitGetChargeAward);
    goClose.SetActive(!profile.isWaitGetChargeAward);

    // Any value other than Female is looked up as Male.
    const auto fere = FerePersonDataDBModel::CopyOf(GameDataController::firstChargeAwardFereID,
                                                    profile.fereSex == Sex::Female ? Sex::Female : Sex::Male);
    imgFere.SetSprite(fere->GetIcon());
    text_AwardFereName.SetText(fere->GetName());
    text_TalenPointValue.SetText(ToText(GameDataController::talentPointValue));
    text_FreeTicketValue.SetText(ToText(GameDataController::freeTicketValue));
    SetActive(true);
}

void FirstChargeAwardHint::GetAward() {
    LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
    // The flags are lowered in the same save that adds the tickets and points, so the stored
    // profile does not hold the gift while still offering it.
    profile.isFirstCharge = false;
    profile.isWaitGetChargeAward = false;
    profile.isUnlockFirstChargeFere = true;
    profile.freeWatchTicket += GameDataController::freeTicketValue;
    profile.talentPoint += GameDataController::talentPointValue;
    PlayerPrfsTools::SaveUserData();
    Track::Gained(Track::Resource::Point, GameDataController::talentPointValue, "首充");
    Track::Gained(Track::Resource::Ticket, GameDataController::freeTicketValue, "首充");
    DataController::AutoUploadUserData();

    // Comes after the profile has changed, so that the balances are redrawn with the gift
    // included.
    shop::RefreshBalances();
    SoundCtrl::Play(SoundType::Click);
    Hide();
}

void FirstChargeAwardHint::Buy() {
    StoreCtrl::instance->ShowItem(StoreType::Diamond);
    Hide();
}
