/*
 * Declares a dialog that one call, ShowHint, fills and opens, and whose own button closes it by
 * way of the private Close.
 */
#pragma once

#include "economy/army/ArmyRecordShow.h"

// The popup that tells how a battle ended.
class ArmyFightResultHint : public ui::Dialog {
public:
    using Dialog::Dialog;
    void ShowHint(const ArmyFightRecordData& record);

private:
    void Close();

    ui::Text txOutcome{this, "txOutcome"};
    ui::Image icon{this, "icon"};
    ArmyRecordItemContent content{this, "content"};
    ui::Button btnClose{this, "btnClose", [this] { Close(); }};
};
