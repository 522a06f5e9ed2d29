#pragma once

#include "engine/Ui.h"

struct HintWithFereEvent;

// A notice of the main menu, spoken by one of the spouses. Closing it starts the guide to what it announced.
class HintWithFere_Main : public ui::Dialog {
public:
    using Dialog::Dialog;
    void Init(const HintWithFereEvent& hintEvent);

private:
    void Close();

    ui::Image icon{this, "icon"};
    ui::Node turnedOver{this, "turnedOver"};
    ui::Text txWord{this, "txWord"};
    ui::Button btnClose{this, "btnClose", [this] { Close(); }};
};
