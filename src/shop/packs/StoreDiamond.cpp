/*
 * Builds the page of diamond packs and grants a pack when its card is chosen. A card remembers its
 * slot among the profile's first-take flags, where true means that the doubling is still open.
 * SucceedBuy uses up that flag, credits and saves the diamonds, then refreshes the balances and
 * opens the receipt. UpdateFirstCharge redraws the page from the same flags.
 */
#include "shop/packs/StoreDiamond.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/Format.h"
#include "engine/Log.h"
#include "foundation/player/GameDataController.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "online/account/DataController.h"
#include "online/analytics/Track.h"
#include "shop/CurrentScene.h"
#include "shop/hints/Receipt.h"
#include "shop/store/StoreData.h"

namespace {

// By a pack's `index`, which is also its slot among the profile's first-take flags.
constexpr std::array<double, 6> kPackDiamonds{60, 300, 600, 1800, 3000, 6000};

}  // namespace

StoreItemDiamond::StoreItemDiamond(ui::Node* parent, std::string name, const StoreData& data, Choose choose)
    : StoreItem(parent, std::move(name), data, std::move(choose)), slot(data.index) {
    Text_FirstCharge.SetText(ToText(data.exGetValue));
}

void StoreItemDiamond::UpdateUI() {
    Text_FirstCharge.SetActive(PlayerPrfsTools::PlayData.isFirstChargeBuyDiamond[slot]);
}

void StoreDiamond::Init() {
    LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
    // A profile that was never set up gets its bonuses opened once; later calls leave the used
    // ones alone.
    if (!std::exchange(profile.isInitFirstCharge, true)) {
        profile.isFirstChargeBuyDiamond.fill(true);
        PlayerPrfsTools::SaveUserData();
    }

    cards.Clear();
    for (const auto& [id, pack] : GameDataController::dicStoreData_Diamond) {
        // SucceedBuy relies on this range when it indexes by slot: a pack outside 0 to 5 is logged
        // and gets no card.
        if (pack->index >= 0 && pack->index < std::ssize(kPackDiamonds)) {
            cards.Add(*pack, SucceedBuy);
        } else {
            Log::Error(Format("diamond pack {0} has no slot {1}", id, pack->index));
        }
    }
    UpdateFirstCharge();
}

void StoreDiamond::UpdateFirstCharge() {
    const LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
    const auto& open = profile.isFirstChargeBuyDiamond;
    firstCharge.SetActive(std::find(open.begin(), open.end(), true) != open.end());
    goFirstChargeAwardTip.SetActive(profile.isFirstCharge);
    for (StoreItemDiamond* card : cards.Rows()) card->UpdateUI();
}

void StoreDiamond::SucceedBuy(const StoreData& pack) {
    LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
    const bool firstTake = std::exchange(profile.isFirstChargeBuyDiamond[pack.index], false);
    // The gift needs both a pack's first take and isFirstCharge, which is not cleared here.
    // PurchaseAward::Close picks up isShowFirstChargeAward when the receipt is dismissed.
    if (firstTake && profile.isFirstCharge) profile.isShowFirstChargeAward = profile.isWaitGetChargeAward = true;

    // For index 1 the first take gives 300 * 2 = 600, and later ones give 300.
    const double total = kPackDiamonds[pack.index] * (firstTake ? 2 : 1);
    profile.diamond += total;
    PlayerPrfsTools::SaveUserData();
    Track::Gained(Track::Resource::Diamond, total, "内购");
    DataController::AutoUploadUserData();

    shop::RefreshBalances();
    PurchaseAward::instance->ShowPurchaseAward(ToText(total), StoreType::Diamond);
}
