#pragma once

#include "economy/house/HouseCtrl.h"
#include "engine/Ui.h"
#include "family/home/FereCtrl.h"
#include "foundation/widgets/Tabs.h"

// The family tab of the game scene, with a page each for the house, the spouses and the children.
class FamilyCtrl : public ui::Panel {
public:
    using Panel::Panel;
    // The tab's button.
    void ShowFamily();

    // There is news among the spouses: lights their tab and the family's.
    void ShowFereRedPoint();
    void HideFereRedPoint();

    HouseCtrl houseCtrl{this, "houseCtrl"};
    FereCtrl fereCtrl{this, "fereCtrl"};

    TabCtrl_Normal_RedPoint tabCtrl_Normal_redPoint{this, "tabs"};
    TabBase_Normal_RedPoint tabHouse{&tabCtrl_Normal_redPoint, "tabHouse", TabType_Normal_RedPoint::House, &houseCtrl};
    TabBase_Normal_RedPoint tabFere{&tabCtrl_Normal_redPoint, "tabSpouses", TabType_Normal_RedPoint::Fere, &fereCtrl};
    // TODO(family): ChildShow as a third page, with a tab of type Child; one more TabButton and Slot in the view

private:
    void OnCreated() override;
};
