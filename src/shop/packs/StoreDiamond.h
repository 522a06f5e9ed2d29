#pragma once

#include "shop/store/StoreItem.h"

// The card of a diamond pack.
class StoreItemDiamond : public StoreItem {
public:
    StoreItemDiamond(ui::Node* parent, std::string name, const StoreData& data, Choose choose);
    void UpdateUI();

private:
    ui::Text Text_FirstCharge{this, "Text_FirstCharge"};  // shown while the first take is still to come

    int slot;
};

// The shop's page of diamond packs. A pack is granted as soon as it is chosen, and doubled the first time.
class StoreDiamond : public ui::Panel {
public:
    using Panel::Panel;
    void Init();
    // Shows which first-take bonuses are open, and whether the gift is.
    void UpdateFirstCharge();

private:
    static void SucceedBuy(const StoreData& pack);

    ui::Node firstCharge{this, "firstCharge"};
    ui::Node goFirstChargeAwardTip{this, "goFirstChargeAwardTip"};
    ui::List<StoreItemDiamond> cards{this, "cards"};
};
