/*
 * Declares a cell that keeps the challenge's markID, not its table row, for the reached check and
 * the hint.
 */
#pragma once

#include "engine/Ui.h"

struct AchievementData;

// One challenge in the archive.
class Archive_ChallengeBtn : public ui::Panel {
public:
    Archive_ChallengeBtn(ui::Node* parent, std::string name, const AchievementData& challenge);

private:
    void OnShown() override;
    void OnClick() const;

    const int ID;

    ui::Image Img_Head{this, "Img_Head"};
    ui::Text Text_Msg{this, "Text_Msg"};
    ui::Button btn{this, "btn", [this] { OnClick(); }};
};
