#pragma once

#include <vector>

#include "foundation/sound/SoundType.h"
#include "shop/spouses/StoreItemUnlockFere.h"

// The shop's page of spouses who can be met only once unlocked: a carousel, the locked and cheap ones first.
class StoreUnlockFere : public ui::Panel {
public:
    using Panel::Panel;

    // A spouse's slot among the profile's unlock flags; -1 for one that the shop does not sell.
    static int GetSaveIndex(int fereID);
    // Whether the shop sells that spouse and the player has unlocked it.
    static bool IsUnlocked(int fereID);

    void Init();
    // One of the spouse's three lines, in place of the one that is playing.
    void PlaySound(const FerePersonBase& curFere);

private:
    void OnShown() override;
    void AddCard(int fereID);
    void SortItem();
    void BtnLeft();
    void BtnRight();
    void ShowFrontCard();

    ui::List<StoreItemUnlockFere> cards{this, "cards"};
    ui::Button btnLeft{this, "btnLeft", [this] { BtnLeft(); }};
    ui::Button btnRight{this, "btnRight", [this] { BtnRight(); }};

    std::vector<StoreItemUnlockFere*> lockfereItemList;  // dearest first
    SoundType curPlayFereSound = SoundType::None;
};
