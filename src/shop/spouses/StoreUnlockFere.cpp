/*
 * Runs the carousel of spouses on sale, in which only the card at position 0 is visible. Init
 * makes a card for each buyable spouse that has a price and a slot, and remembers the locked ones
 * sorted by price. SortItem uses that list to bring the locked cards to the front, and the arrows
 * then rotate the order by one card. The unlock flags live in the profile, and GetSaveIndex links
 * a spouse's id to its flag.
 */
#include "shop/spouses/StoreUnlockFere.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "family/spouses/FerePersonBase.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"
#include "shop/store/StoreData.h"

namespace {

// In the order of their slots, which stored profiles rely on.
constexpr std::array kShopSpouses{2004, 2005, 2007, 3007, 3011, 3012};

// Moves the cheapest of what is left to the end, again and again; of equal prices the later card stays behind.
void SortDearestFirst(std::vector<StoreItemUnlockFere*>& cards) {
    // Prices 30, 10, 20 become 30, 20, 10. With an empty list the loop ends at once, since 0 > 1
    // fails and the wrapped index is not used.
    for (std::size_t i = cards.size(); i-- > 1;) {
        for (std::size_t j = 0; j < i; ++j) {
            if (cards[j]->Cost() < cards[i]->Cost()) std::swap(cards[i], cards[j]);
        }
    }
}

}  // namespace

int StoreUnlockFere::GetSaveIndex(int fereID) {
    const auto found = std::find(kShopSpouses.begin(), kShopSpouses.end(), fereID);
    if (found != kShopSpouses.end()) return static_cast<int>(found - kShopSpouses.begin());
    Log::Debug("不存在当前伴侣对应的索引");
    return -1;
}

bool StoreUnlockFere::IsUnlocked(int fereID) {
    const int slot = GetSaveIndex(fereID);
    // The slot test comes first so that -1 never reaches the flags.
    return slot >= 0 && PlayerPrfsTools::PlayData.isUnlockFere_Store[slot];
}

void StoreUnlockFere::Init() {
    LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
    if (!std::exchange(profile.isInitUnlockFere_Store, true)) {
        profile.isUnlockFere_Store.fill(false);
        PlayerPrfsTools::SaveUserData();
    }

    cards.Clear();
    // These pointers refer to the cards just dropped, so both lists are emptied together.
    lockfereItemList.clear();
    for (const FerePersonData& fere : FerePersonDataDBModel::Instance().GetList()) {
        if (fere.ID != FereId::Nobody && fere.isBuy) AddCard(fere.ID);
    }
    SortDearestFirst(lockfereItemList);
    SortItem();
}

void StoreUnlockFere::PlaySound(const FerePersonBase& curFere) {
    const std::array lines{curFere.GetBeforeMgSound(), curFere.GetAfterMgSound(), curFere.GetRejectSound()};
    // curPlayFereSound still holds the previous line here, so stopping has to come before the new
    // pick.
    SoundCtrl::Stop(curPlayFereSound);
    curPlayFereSound = Random::Pick(lines);
    SoundCtrl::Play(curPlayFereSound);
}

void StoreUnlockFere::OnShown() {
    for (StoreItemUnlockFere* card : cards.Rows()) card->UpdateUI();
    SortItem();
}

void StoreUnlockFere::AddCard(int fereID) {
    const std::vector<StoreData>& rows = StoreDataDBModel::Instance().GetList();
    const auto row = std::find_if(rows.begin(), rows.end(), [fereID](const StoreData& data) {
        return data.storeType == "Fere" && data.fereID == fereID;
    });
    if (row == rows.end() || GetSaveIndex(fereID) < 0) {
        return Log::Error(Format("spouse {0} is for sale but has no price or no slot", fereID));
    }
    StoreItemUnlockFere& card = cards.Add(*this, *row);
    if (card.IsLocked()) lockfereItemList.push_back(&card);
}

void StoreUnlockFere::SortItem() {
    // Each move goes in front of the one before, so dearest first in the list means cheapest first
    // on the page: 30, 20, 10 ends as 10, 20, 30. Cards unlocked since Init stay listed but are
    // passed over.
    for (StoreItemUnlockFere* card : lockfereItemList) {
        if (card->IsLocked()) cards.MoveTo(*card, 0);
    }
    ShowFrontCard();
}

void StoreUnlockFere::BtnLeft() {
    if (!cards.Empty()) cards.MoveTo(cards[cards.Size() - 1], 0);
    ShowFrontCard();
}

void StoreUnlockFere::BtnRight() {
    if (!cards.Empty()) cards.MoveTo(cards[0], cards.Size());
    ShowFrontCard();
}

void StoreUnlockFere::ShowFrontCard() {
    for (std::size_t i = 0; i < cards.Size(); ++i) cards[i].SetActive(i == 0);
}
