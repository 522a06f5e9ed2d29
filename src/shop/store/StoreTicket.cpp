/*
 * Builds the page of ticket offers, credits the tickets bought and shows how many the player
 * holds. A chosen card opens the page's dialog, and the inherited Exchange takes the diamonds
 * before it calls Deliver. Deliver changes the profile without saving it, as Exchange does that
 * next. The count on the page is redrawn by UpdateFreeTicket, which StoreCtrl::UpdateUI calls.
 */
#include "shop/store/StoreTicket.h"

#include <algorithm>

#include "foundation/player/GameDataController.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/Util.h"
#include "online/analytics/StatsSDKInit.h"
#include "online/analytics/Track.h"
#include "shop/store/StoreData.h"

namespace {

constexpr int kFirstWithRibbon = 2;
constexpr int kLastWithRibbon = 5;
constexpr const char* cornerSprites[] = {"shop_corner_0", "shop_corner_1", "shop_corner_2"};

}  // namespace

StoreItemTicket::StoreItemTicket(ui::Node* parent, std::string name, const StoreData& data, Choose choose)
    : StoreItem(parent, std::move(name), data, std::move(choose)) {
    // The last ribbon serves two offers; past them a card keeps the plain corner of its template.
    if (data.index < kFirstWithRibbon || data.index > kLastWithRibbon) return;
    // Index 2 gives ribbon 0, 3 gives 1, and both 4 and 5 give 2. The test above also keeps a
    // negative difference from turning into a huge unsigned number.
    const auto ribbon = std::min<std::size_t>(data.index - kFirstWithRibbon, std::size(cornerSprites) - 1);
    imgCorner.SetSprite(Util::ToLanguageImg(cornerSprites[ribbon]));
}

double StoreTicketHint::Gain(const StoreData& offer) const {
    return offer.getValue;
}

void StoreTicketHint::Deliver(const StoreData& offer) {
    PlayerPrfsTools::PlayData.freeWatchTicket += Gain(offer);
    StatsSDKInit::SendEvent("getTicket", ToText(Gain(offer)));
    TrackPurchase(offer, "ticket");
    Track::Gained(Track::Resource::Ticket, Gain(offer), kReason);
    Track::Spent(Track::Resource::Diamond, offer.cost, kReason);
}

void StoreTicket::Init() {
    // Clearing first lets Init run again without doubling the cards.
    cards.Clear();
    for (const auto& [id, offer] : GameDataController::dicStoreData_Ticket) {
        cards.Add(*offer, [this](const StoreData& chosen) { m_StoreTicketHint.ShowTab(chosen); });
    }
}

void StoreTicket::UpdateFreeTicket() {
    textFreeWatchTicket.SetText(Util::ToLanguageText("tx_code_FreeTicket_A") +
                                ToText(PlayerPrfsTools::PlayData.freeWatchTicket) +
                                Util::ToLanguageText("tx_code_FreeTicket_B"));
}
