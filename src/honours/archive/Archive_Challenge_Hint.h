#pragma once

#include "engine/Ui.h"

// Tells what a challenge asks for, in the archive or as today's mission.
class Archive_Challenge_Hint : public ui::Dialog {
public:
    using Dialog::Dialog;

    void ShowMsg(int ID);

private:
    ui::Image Img_Head{this, "Img_Head"};
    ui::Text Text_Name{this, "Text_Name"};
    ui::Text Text_Logy{this, "Text_Logy"};
    ui::Button btnOK{this, "btnOK", [this] { SetActive(false); }};
};
