#pragma once

#include "engine/Ui.h"

// Offers the duel. Declining goes on to the question of retirement.
class ChallengeHint : public ui::Dialog {
public:
    using Dialog::Dialog;

private:
    void OK();
    void Decline();

    ui::Button btnCancel{this, "btnCancel", [this] { Decline(); }};
    ui::Button btnOK{this, "btnOK", [this] { OK(); }};
};
