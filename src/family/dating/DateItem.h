#pragma once

#include <memory>

#include "engine/Ui.h"

class FerePersonBase;

// One candidate's entry in the dating list, shown from the meeting to the wedding.
class DateItem : public ui::Panel {
public:
    using Panel::Panel;
    void SetFereData(std::shared_ptr<FerePersonBase> fere);
    void ShowMsg();
    // Marks a candidate who waives the marriage condition.
    void UpdateUI_ImgIgnore();

    std::shared_ptr<FerePersonBase> fereData;
    ui::Button btn{this, "btn", [this] { OnClick(); }};

private:
    void OnClick();

    ui::Image icon{this, "icon"};
    ui::Text txName{this, "txName"};
    ui::Image imgProperty{this, "imgProperty"};
    ui::Text txProperty{this, "txProperty"};
    ui::Gauge favour{this, "favour"};
    ui::Text txGoodfeeling{this, "txGoodfeeling"};
    ui::Node imgIgnore{this, "imgIgnore"};
};
