#pragma once

#include "foundation/widgets/CloseButton.h"
#include "honours/achievements/AchievementShowItem.h"

// The main menu's wall of honours: all of them, the reached ones in colour.
class AchievementShow : public ui::Dialog {
public:
    using Dialog::Dialog;

private:
    void OnShown() override { SetItem(); }
    void SetItem();

    ui::List<AchievementShowItem> cells{this, "cells"};
    CloseButton btnClose{this};
};
