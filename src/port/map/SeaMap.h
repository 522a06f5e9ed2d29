#pragma once

#include <deque>

#include "engine/Ui.h"
#include "port/map/SeaChart.h"

// A harbour on the chart, under mist until it is open.
class SeaMapTown : public ui::Panel {
public:
    SeaMapTown(ui::Node* parent, std::string name, const HookPort& port);

    const PortName portName;
    ui::Node isOpen{this, "isOpen"};

private:
    ui::Series place{this, "place"};
    ui::Image portImg{&isOpen, "portImg"};
    ui::Text title{&isOpen, "title"};
};

// The sum that rises where a trip has ended.
class HookGetIncome : public ui::Panel {
public:
    using Panel::Panel;
    void Init(SeaPoint position, double income);

    ui::Animator m_Animator{this, "m_Animator", {{"HookIncomeItem", 1.4F}}};

private:
    ui::Series place{this, "place"};
    ui::Text income_text{this, "income_text"};
};

// Shows the harbours, the routes, the fleet and what its trips pay.
class SeaMap : public ui::Panel {
public:
    SeaMap(ui::Node* parent, std::string name);

private:
    struct SpawnIncomeTip {
        SeaPoint pos;
        double income;
    };

    void OnShown() override;
    void OnHidden() override;
    void OnUpdate() override;
    void ShowPorts();
    void SpawnIncome(SeaPoint position, double income);
    Routine ShowIncomes();

    ui::List<SeaMapTown> towns{this, "towns"};
    ui::Series routes{this, "routes"};  // the four points of each open route's curve
    ui::Series fleet{this, "fleet"};    // of each sail: x, y, heading, ships, and 1 while under way
    ui::List<HookGetIncome> labels{this, "labels"};
    ui::Node boosted{this, "boosted", ui::hidden};
    std::deque<SpawnIncomeTip> needSpawn;
};
