#pragma once

#include "engine/Ui.h"
#include "foundation/widgets/CloseButton.h"

class ArmyArea;

class ArmyOvercomeMsgItem : public ui::Panel {
public:
    using Panel::Panel;
    ui::Text txIndex{this, "txIndex"};
    ui::Text txName{this, "txName"};
};

// Lists all troop types in the order in which a rival fears them.
class ArmyOvercomeMsg : public ui::Dialog {
public:
    using Dialog::Dialog;
    void ShowTab(const ArmyArea& p_armyArea);

private:
    ui::Text txTitle{this, "txTitle"};
    ui::List<ArmyOvercomeMsgItem> listItems{this, "listItems"};
    CloseButton btnClose{this};
};
