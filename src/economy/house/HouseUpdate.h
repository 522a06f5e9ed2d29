#pragma once

#include "engine/Ui.h"
#include "foundation/widgets/CloseButton.h"

struct HouseData;

// A house that the player can move to.
class HouseUpGradeItem : public ui::Panel {
public:
    HouseUpGradeItem(ui::Node* parent, std::string name, const HouseData& house);

private:
    void UpGrade();

    const HouseData& houseData;

    ui::Image icon{this, "icon"};
    ui::Text txName{this, "txName"};
    ui::Text txBranch{this, "txBranch"};
    ui::Text txContent{this, "txContent"};
    ui::Text txSkill{this, "txSkill"};
    ui::Button up_Btn{this, "up_Btn", [this] { UpGrade(); }};
};

// Offers the houses that follow the current one.
class HouseUpdate : public ui::Dialog {
public:
    using Dialog::Dialog;

    // Opens, unless all of them are locked or banned.
    void Init(const HouseData& current);

    ui::List<HouseUpGradeItem> tfContent{this, "tfContent"};

private:
    CloseButton btnClose{this};
};
