#pragma once

#include <array>

#include "heirlooms/collection/HeirloomCard.h"
#include "heirlooms/collection/HeirloomCtrl.h"

// An owned heirloom in a collection.
class HeirloomEquipItem : public HeirloomCard {
public:
    using HeirloomCard::HeirloomCard;

    ui::Button btn{this, "btn"};  // checked while it lies in a star slot
    ui::Node objHasEquiped{this, "objHasEquiped"};
};

// The owned heirlooms, all or of one grade, the newest first. It follows the collection while it is shown.
class HeirloomEquipCollection : public ui::Panel {
public:
    using Choose = std::function<void(const HeirloomCtrl::Heirloom&)>;

    HeirloomEquipCollection(ui::Node* parent, std::string name, Choose choose);

    // Locks every heirloom whose star differs from that of the picked ones, and marks those.
    void ShowSameStarItem(std::vector<HeirloomCtrl::Heirloom> picked);

    ui::List<HeirloomEquipItem> listEquipItem{this, "items"};

private:
    void OnShown() override { ShowGrade(HeirloomQuality::ALL); }
    void ShowGrade(HeirloomQuality grade);
    void UpdateItem();

    const Choose choose;
    HeirloomQuality quality = HeirloomQuality::ALL;
    std::vector<HeirloomCtrl::Heirloom> inStarGrooves;
    // In the order of HeirloomQuality, from N.
    std::array<ui::Button, 5> tabs{
        {{this, "tabN"}, {this, "tabR"}, {this, "tabSR"}, {this, "tabSSR"}, {this, "tabAll"}}};
};

// A slot, for equipping or for a star upgrade.
class HeirloomEquipGroove_New : public HeirloomCard {
public:
    using HeirloomCard::HeirloomCard;

    ui::Button btn{&objHeirloom, "btn"};
    ui::Button objLock{this, "objLock", ui::hidden};
};
