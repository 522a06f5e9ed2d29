#pragma once

#include "economy/house/HouseCtrl.h"
#include "engine/Ui.h"
#include "family/children/ChildShow.h"
#include "family/home/FereCtrl.h"
#include "foundation/widgets/Tabs.h"
#include "heirlooms/skills/HeirloomsInLife.h"

// The family tab of the game scene, with a page each for the house, the spouses, the children and the heirlooms.
class FamilyCtrl : public ui::Panel {
public:
    using Panel::Panel;
    // The tab's button.
    void ShowFamily();
    // Opens the page at the children, as to choose a manager.
    void ShowChildren();

    // There is news among the spouses: lights their tab and the family's.
    void ShowFereRedPoint();
    void HideFereRedPoint();
    void ShowChildRedPoint();

    HouseCtrl houseCtrl{this, "houseCtrl"};
    FereCtrl fereCtrl{this, "fereCtrl"};
    ChildShow childShow{this, "childShow"};
    HeirloomShow_Game heirloomShow_Game{this, "heirloomList"};

    TabCtrl_Normal_RedPoint tabCtrl_Normal_redPoint{this, "tabs"};
    TabBase_Normal_RedPoint tabHouse{&tabCtrl_Normal_redPoint, "tabHouse", TabType_Normal_RedPoint::House, &houseCtrl};
    TabBase_Normal_RedPoint tabFere{&tabCtrl_Normal_redPoint, "tabSpouses", TabType_Normal_RedPoint::Fere, &fereCtrl};
    TabBase_Normal_RedPoint tabChild{&tabCtrl_Normal_redPoint, "tabChildren", TabType_Normal_RedPoint::Child,
                                     &childShow};
    TabBase_Normal_RedPoint tabHeirloom{&tabCtrl_Normal_redPoint, "tabHeirlooms", TabType_Normal_RedPoint::Heirloom,
                                        &heirloomShow_Game};

private:
    void OnCreated() override;
};
