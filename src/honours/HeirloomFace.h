#pragma once

#include <string>

#include "engine/Ui.h"
#include "foundation/profile/SaveRecords.h"

struct HeirloomData;

// What the archive and the calendar show of a kind of heirloom.
struct HeirloomFace {
    static HeirloomFace Of(const HeirloomData& kind);

    int ID = 0;
    std::string name;
    std::string picture;  // a resource path
    HeirloomQuality quality = HeirloomQuality::None;
    int starLimit = 0;  // it has one star slot more than this

    // The skill: a text with "{0}", "{1}"… and the parameters for them at every star.
    std::string skillDescribe;
    int skillParamsCount = 0;
    std::string skillParams;

    // The skill's text with each value at every star, as in "10/15/20".
    std::string GetSpecialWord() const;
};

// An heirloom in large, as it is when new: its picture, grade, name and star slots.
class HeirloomDisplay : public ui::Panel {
public:
    using Panel::Panel;

    void Show(const HeirloomFace& heirloom);

private:
    ui::Image Img_Head{this, "Img_Head"};
    ui::Gauge Img_Rank{this, "Img_Rank"};
    ui::Text Text_Name{this, "Text_Name"};
    ui::Gauge starSlots{this, "starSlots"};
};
