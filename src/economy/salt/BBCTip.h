#pragma once

#include "engine/Ui.h"

// The popup in which a stranger speaks of investments.
class BBCTip : public ui::Dialog {
public:
    using Dialog::Dialog;
    void Init(const std::string& strWord);

    // Set by the popup queue.
    bool wait = false;    // the player answers that he will bear it in mind
    bool ifOpen = false;  // closing refreshes the investment button

private:
    void Close();

    ui::Image icon{this, "icon"};
    ui::Text txName{this, "txName"};
    ui::Text context{this, "context"};
    ui::Button bg_btn{this, "bg_btn", [this] { Close(); }};
    ui::Button wait_btn{this, "wait_btn", [this] { Close(); }};
};
