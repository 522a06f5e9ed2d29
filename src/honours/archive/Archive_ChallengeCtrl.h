#pragma once

#include "honours/archive/Archive_ChallengeBtn.h"

// The archive's page of one-life challenges, those ever reached in colour.
class Archive_ChallengeCtrl : public ui::Panel {
public:
    using Panel::Panel;

    void Init();

private:
    void OnShown() override;

    ui::List<Archive_ChallengeBtn> cells{this, "cells"};
};
