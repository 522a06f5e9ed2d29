/*
 * Offers the two ways out of a business, each with its own button and its own line about the
 * proceeds.
 */
#pragma once

#include "economy/industry/IndustryDialog.h"

// Sells a business, or only its top level.
class Industry_DownLevel : public IndustryDialog {
public:
    using IndustryDialog::IndustryDialog;
    void Init(Industry_Type_pf& shown);

private:
    void OnClickSale();
    // Gives up one level, or the whole business at level 1.
    void OnClickDown();

    ui::Text sale_Tip{this, "sale_Tip"};
    ui::Text down_Tip{this, "down_Tip"};
    ui::Button sale_Button{this, "sale_Button", [this] { OnClickSale(); }};
    ui::Button down_Button{this, "down_Button", [this] { OnClickDown(); }};
};
