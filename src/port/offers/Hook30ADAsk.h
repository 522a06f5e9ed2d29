#pragma once

#include "engine/Ui.h"
#include "foundation/widgets/CloseButton.h"

// The wheel that draws how many minutes of income are offered.
class Hook30ADAsk : public ui::Dialog {
public:
    using Dialog::Dialog;

private:
    void OnShown() override { UpdateUI(); }
    void OnUpdate() override { UpdateUI(); }
    void UpdateUI();
    void OnClickAD();
    Routine Roll();

    ui::Gauge angle{this, "angle"};  // degrees
    ui::Image chosen{this, "chosen"};
    ui::Text txUses{this, "txUses"};
    ui::Button btnRoll{this, "btnRoll", [this] { OnClickAD(); }};
    ui::Blocker disableInput{this, "disableInput"};
    CloseButton btnClose{this};
};
