#pragma once

#include "engine/Ui.h"
#include "foundation/widgets/CloseButton.h"

// Warns of what selling the house costs, and asks.
class HouseSeal : public ui::Dialog {
public:
    using Dialog::Dialog;
    void Show(double totalCost);

private:
    void SealHouse();

    ui::Text sealMoney_Text{this, "sealMoney_Text"};
    ui::Button btnSeal{this, "btnSeal", [this] { SealHouse(); }};
    CloseButton btnClose{this};
};
