#pragma once

#include "engine/Ui.h"

// After a storm: pay the deficit, or let the bank break up? The popup queue opens it.
class BankRiskAsk : public ui::Dialog {
public:
    using Dialog::Dialog;
    void Init();

private:
    void Yes();
    void No();

    ui::Text txTitle{this, "txTitle"};
    ui::Text txInf_yes{this, "txInf_yes"};
    ui::Text txInf_no{this, "txInf_no"};
    ui::Button btnYes{this, "btnYes", [this] { Yes(); }};
    ui::Button btnNo{this, "btnNo", [this] { No(); }};
};
