#pragma once

#include "economy/industry/IndustryDialog.h"

// Asks before a business is raised by a level.
class Industry_UpLevel : public IndustryDialog {
public:
    using IndustryDialog::IndustryDialog;

    // Opens, unless the year's upgrades are used up or the cost cannot be paid.
    void Init(Industry_Type_pf& shown);

private:
    void OnClickUp();

    ui::Text cost_Tip{this, "cost_Tip"};
    ui::Button up_Button{this, "up_Button", [this] { OnClickUp(); }};
};
