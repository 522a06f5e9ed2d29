#pragma once

#include "economy/army/ArmyArea.h"
#include "economy/army/ArmyFightAsk.h"
#include "economy/army/ArmyRecordShow.h"

// The army's page: the map of rival areas, the home camp, and the life's battles.
class ArmyCtrl : public ui::Panel {
public:
    using Panel::Panel;

    void Init();
    void NextYear();
    bool CheckBattling() const;

    // Every battle launched; `armyRecordShow` has those that are over.
    std::vector<std::shared_ptr<ArmyFightRecordData>> listAllFightRecord;

    ui::List<ArmyArea> listAreas{this, "listAreas"};
    ArmyFightAsk armyFightAsk{this, "armyFightAsk"};
    ArmyRecordShow armyRecordShow{this, "armyRecordShow"};

private:
    void ClickHome();

    ui::Button armyArea_Local{this, "armyArea_Local", [this] { ClickHome(); }};
};
