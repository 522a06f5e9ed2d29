#pragma once

#include "engine/Ui.h"
#include "port/state/HookData.h"

// One of the three ship upgrades: its level, its price and its button.
class ShipUpgradeCard : public ui::Panel {
public:
    ShipUpgradeCard(ui::Node* parent, std::string name, ShipUpgrade upgrade);
    void RefeshUI();

    ui::Button btnUp{this, "btnUp", [this] { OnClickUp(); }};

private:
    void OnClickUp();

    const ShipUpgrade upgrade;
    ui::Image icon{this, "icon"};
    ui::Text txName{this, "txName"};
    ui::Text txLevel{this, "txLevel"};
    ui::Text txCost{this, "txCost"};
};
