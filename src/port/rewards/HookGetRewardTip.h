#pragma once

#include "engine/Ui.h"

// Shows a level reward that has just been claimed.
class HookGetRewardTip : public ui::Dialog {
public:
    using Dialog::Dialog;
    static inline Handle<HookGetRewardTip> instance;

    void Init(const std::string& context, int rewardID);

private:
    void OnClickClose();

    ui::Image picture{this, "picture"};
    ui::Text txContext{this, "txContext"};
    ui::Button btnOK{this, "btnOK", [this] { OnClickClose(); }};
};
