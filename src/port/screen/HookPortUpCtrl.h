/*
 * Declares the dialog for port levels, which reads its values from HookCtrl again on showing and
 * on each update.
 */
#pragma once

#include "engine/Ui.h"
#include "foundation/widgets/CloseButton.h"

// Sells port levels for talent points.
class HookPortUpCtrl : public ui::Dialog {
public:
    using Dialog::Dialog;

private:
    void OnShown() override { RefeshUI(); }
    void OnUpdate() override { RefeshUI(); }
    void RefeshUI();
    void OnClickUp();

    ui::Text portLv_text{this, "portLv_text"};
    ui::Text extraCount_text{this, "extraCount_text"};
    ui::Text extraAdd_text{this, "extraAdd_text"};
    ui::Text txTalentPoint{this, "txTalentPoint"};
    ui::Button up_btn{this, "up_btn", [this] { OnClickUp(); }};
    // A child of the button, so it is hidden along with it at the top level.
    ui::Text upCost_text{&up_btn, "upCost_text"};
    CloseButton btnClose{this};
};
