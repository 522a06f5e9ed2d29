#pragma once

#include "engine/Ui.h"

// Tells of an honour or a challenge that was reached in this life.
class AchievementHint : public ui::Dialog {
public:
    using Dialog::Dialog;

    void ShowAchievementHint(int ID);
    bool IsShowing() const { return IsActive(); }

private:
    void Close();

    ui::Image Img_Icon{this, "Img_Icon"};
    ui::Text Text_desc{this, "Text_desc"};
    ui::Button btnOK{this, "btnOK", [this] { Close(); }};
};
