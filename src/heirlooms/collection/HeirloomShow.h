/*
 * Lays out the window as three pages behind tabs, with the player's talent points and diamonds
 * beside them. Each tab holds the address of its page and shows it when chosen.
 */
#pragma once

#include "foundation/widgets/CloseButton.h"
#include "foundation/widgets/Tabs.h"
#include "heirlooms/draws/HeirloomLottery.h"
#include "heirlooms/equip/HeirloomEquip.h"
#include "heirlooms/equip/HeirloomUpStar.h"

// The main menu's window of heirlooms: draws, slots and star upgrades.
class HeirloomShow : public ui::Dialog {
public:
    using Dialog::Dialog;

    HeirloomLottery heirloomLottery{this, "lottery"};
    HeirloomEquip heirloomEquip{this, "equip"};
    HeirloomUpStar heirloomUpStar{this, "upStar"};

    // Members are built in the order of declaration, so the pages stand before the tabs that point
    // to them, and this control before the tabs that register with it.
    TabCtrl_Normal_RedPoint tabs{this, "tabs"};
    TabBase_Normal_RedPoint tabDraw{&tabs, "tabDraw", TabType_Normal_RedPoint::HeirloomLottery, &heirloomLottery};
    TabBase_Normal_RedPoint tabEquip{&tabs, "tabEquip", TabType_Normal_RedPoint::HeirloomEquip, &heirloomEquip};
    TabBase_Normal_RedPoint tabStar{&tabs, "tabStar", TabType_Normal_RedPoint::HeirloomUpStar, &heirloomUpStar};

private:
    void OnCreated() override;
    void OnShown() override;
    void ShowBalances();

    ui::Text txTalentPoint{this, "txTalentPoint"};
    ui::Text txDiamond{this, "txDiamond"};
    CloseButton btnClose{this};
};
