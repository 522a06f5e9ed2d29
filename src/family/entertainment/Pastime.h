#pragma once

#include "engine/Ui.h"
#include "foundation/widgets/CloseButton.h"

// The offer of a pastime, whose price grows each time that the player indulges in it.
class Pastime : public ui::Dialog {
public:
    using Dialog::Dialog;

protected:
    virtual void OnClickCost() = 0;

    void Offer(double price, const char* contentKey);
    // Takes the price that was offered, or tells the player with that cue that he lacks it.
    bool Pay(SoundType refusal);

    int count = 0;  // times paid for in this life
    double costMoney = 0;

private:
    ui::Text content_text{this, "content_text"};
    ui::Text cost_text{this, "cost_text"};
    ui::Text txMoodNow{this, "txMoodNow"};
    ui::Button btnCost{this, "btnCost", [this] { OnClickCost(); }};
    CloseButton btnClose{this};
};
