#pragma once

#include "engine/Ui.h"

class QualifyPerson;

// A runner's row in the settlement. The player's also shows his change of points.
class QualifyingSettlementPerson : public ui::Panel {
public:
    QualifyingSettlementPerson(ui::Node* parent, std::string name, const QualifyPerson& person, int playersChange);

private:
    ui::Image imgTopThree{this, "imgTopThree", ui::hidden};
    ui::Node objLeaveEarly{this, "objLeaveEarly", ui::hidden};
    ui::Text txRank{this, "txRank", ui::hidden};
    ui::Image imgBox{&imgTopThree, "imgBox"};
    ui::Text txName{this, "txName"};
    ui::Text txProvince{this, "txProvince"};
    ui::Text txAsset{this, "txAsset"};
    ui::Image imgChange{this, "imgChange"};
    ui::Text txChange{&imgChange, "txChange"};
};
