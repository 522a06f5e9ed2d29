#pragma once

#include "engine/Ui.h"
#include "foundation/widgets/CloseButton.h"

class TalentItem;

// The sheet that explains a talent and sells its next level.
class TalentUpGradeTab : public ui::Dialog {
public:
    using Dialog::Dialog;

    void Init(TalentItem& leafItem);
    // Opens, and announces, what the total talent level has just reached.
    static void CheckUnlock();

private:
    void SetMsg();
    void UpGrade();

    Handle<TalentItem> item;
    ui::Image icon{this, "icon"};
    ui::Text txName{this, "txName"};
    ui::Text txLevel{this, "txLevel"};
    ui::Text txIntroduce{this, "txIntroduce"};
    ui::Text txLocked{this, "txLocked"};
    ui::Node objTxCost{this, "objTxCost"};
    ui::Text txCost{&objTxCost, "txCost"};
    ui::Button btnUpGrade{&objTxCost, "btnUpGrade", [this] { UpGrade(); }};
    ui::Button btnOK{this, "btnOK", [this] { btnClose.Tap(); }};
    CloseButton btnClose{this};
};
