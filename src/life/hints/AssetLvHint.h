#pragma once

#include "engine/Ui.h"

struct HintEvent;

// Celebrates a new level of wealth. On closing, its badge flies to the top bar.
class AssetLvHint : public ui::Dialog {
public:
    using Dialog::Dialog;
    void Init(const HintEvent& e);

private:
    void Close();
    void HideIcon();

    static constexpr float kFlightSeconds = 0.5F;

    ui::Image icon{this, "icon"};
    ui::Text txContent{this, "txContent"};
    ui::Button btnHide{this, "btnHide", [this] { Close(); }};
    ui::Animator ani{this,
                     "ani",
                     {{"AssetLvFlyDefalut", kFlightSeconds},
                      {"AssetLvFly", kFlightSeconds, {{kFlightSeconds, [this] { HideIcon(); }}}}}};
};
