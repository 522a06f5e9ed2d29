#pragma once

#include "honours/archive/Archive_AchievementBtn.h"

// The archive's page of the ten lifetime lines, where their levels are claimed for talent points.
class Archive_AchievementCtrl : public ui::Panel {
public:
    using Panel::Panel;

    void Init();
    void ShowAward(double award);

private:
    void OnShown() override;
    void Sort();

    ui::List<Archive_AchievementBtn> lines{this, "lines"};
    ui::Dialog AwardShow{this, "AwardShow", ui::View{"HonourAward"}};
    ui::Text Text_Award{&AwardShow, "Text_Award"};
    ui::Button btnOK{&AwardShow, "btnOK", [this] { AwardShow.SetActive(false); }};
};
