/*
 * Shows the deficit with a slider for the payment; the slider and its button sit under loss_Obj,
 * so they vanish together when nothing is owed.
 */
#pragma once

#include "economy/industry/IndustryDialog.h"

// Pays off a business's deficit from the player's cash.
class Industry_Sup : public IndustryDialog {
public:
    using IndustryDialog::IndustryDialog;
    void Init(Industry_Type_pf& shown);

private:
    void SlideChange();
    void OnClickSup();

    ui::Text loss_Tip{this, "loss_Tip"};
    ui::Node loss_Obj{this, "loss_Obj"};
    ui::Text loss_Money_Text{&loss_Obj, "loss_Money_Text"};
    // Each move runs SlideChange, which holds the value within the player's cash.
    ui::Slider sup_slider{&loss_Obj, "sup_slider", [this] { SlideChange(); }};
    ui::Button sup_Button{&loss_Obj, "sup_Button", [this] { OnClickSup(); }};
};
