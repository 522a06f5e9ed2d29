#pragma once

#include "economy/house/HouseData.h"
#include "economy/house/HouseSeal.h"
#include "economy/house/HouseSkill.h"
#include "economy/house/HouseUpdate.h"
#include "engine/Ui.h"

// The house page: where the player lives, and moving up from it or selling it.
class HouseCtrl : public ui::Panel {
public:
    using Panel::Panel;

    // A life starts in the first house.
    void Init();
    void ShowCurHouse();
    // All that the moves since the last sale have cost; it counts as an asset.
    double GetTotalMoney() const { return totalCost; }

    // Pays for that house and moves in; when the cash is short it only says so.
    void Upgrade(const HouseData& house, bool tag_sound);
    // Back to the first house for half of what was spent. Every spouse leaves.
    void SealHouse();

    const HouseData* curHouse = nullptr;
    HouseSkill houseSkill;
    HouseUpdate houseUpdate{this, "houseUpdate"};
    HouseSeal houseSeal{this, "houseSeal"};

private:
    void OnShown() override;
    void MoveInto(const HouseData& house);
    void SetHouseReputation(int reputation);
    void ShowUpdateTab();
    void OnClickSeal();

    double totalCost = 0;
    int curHouseReputation = 0;  // what the current house has added

    ui::Image icon{this, "icon"};
    ui::Text txName{this, "txName"};
    ui::Gauge level{this, "level"};
    ui::Text txDescription{this, "txDescription"};
    ui::Text txValue{this, "txValue"};
    ui::Text txReputation{this, "txReputation"};
    ui::Text txGrowUp{this, "txGrowUp"};
    ui::Text txFereLimit{this, "txFereLimit"};
    ui::Text txChildLimit{this, "txChildLimit"};
    ui::Text txSkill{this, "txSkill"};
    ui::Button btnUpgrade{this, "btnUpgrade", [this] { ShowUpdateTab(); }};
    ui::Button btnSeal{this, "btnSeal", [this] { OnClickSeal(); }};
};
