#pragma once

#include "engine/Ui.h"

class Archive_AchievementCtrl;
struct AchievementData;
struct HonourLine;

enum class AchievementState { unfinished, Done, Award };

// One lifetime line in the archive, showing the first level that is not yet claimed.
class Archive_AchievementBtn : public ui::Panel {
public:
    Archive_AchievementBtn(ui::Node* parent, std::string name, Archive_AchievementCtrl& page, const HonourLine& line);

    AchievementState GetState() const;
    void ShowMsg();

    ui::Node Img_Tether{this, "Img_Tether"};  // the cord to the row above

private:
    int& ClaimedLevels() const;
    const AchievementData& CurrentLevel() const;
    void BtnOnClick_Get();

    Archive_AchievementCtrl& archive_AchievementCtrl;
    const HonourLine& line;

    ui::Image Img_Head{this, "Img_Head"};
    ui::Text Text_Name{this, "Text_Name"};
    ui::Text Text_Msg{this, "Text_Msg"};
    ui::Text Img_Award{this, "Img_Award"};
    ui::Text Text_NotReach{this, "Text_NotReach"};
    ui::Gauge Slider_Schedule{this, "Slider_Schedule"};
    ui::Button Btn_Get{this, "Btn_Get", [this] { BtnOnClick_Get(); }};
};
