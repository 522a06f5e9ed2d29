#pragma once

#include "engine/Ui.h"

struct HintEvent;

// The popup that brings the bank's bad news.
class BankHint : public ui::Dialog {
public:
    using Dialog::Dialog;
    void ShowMsg(const HintEvent& pEvent);

private:
    void Close();

    ui::Text txContent{this, "txContent"};
    ui::Button btnClose{this, "btnClose", [this] { Close(); }};
};
