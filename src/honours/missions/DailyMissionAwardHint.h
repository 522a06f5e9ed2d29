#pragma once

#include "engine/Ui.h"

struct Payout;

// Shows what a doubled mission has paid.
class DailyMissionAwardHint : public ui::Dialog {
public:
    using Dialog::Dialog;

    void ShowDailyMissionAwardHint(const Payout& reward);

private:
    ui::Image img{this, "img"};
    ui::Text text_Value{this, "text_Value"};
    ui::Button btnOK{this, "btnOK", [this] { SetActive(false); }};
};
