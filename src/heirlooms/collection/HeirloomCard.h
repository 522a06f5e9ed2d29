#pragma once

#include "engine/Ui.h"

class HeirloomEntity;

// How an heirloom is shown everywhere: picture, name, grade, stars and skill. On its own it is the large form.
class HeirloomCard : public ui::Panel {
public:
    using Panel::Panel;

    // Null shows an empty place.
    void Show(const HeirloomEntity* heirloom);
    void SetSkillText(std::string text) { txSkill.SetText(std::move(text)); }

protected:
    ui::Node objHeirloom{this, "objHeirloom", ui::hidden};
    ui::Image icon{&objHeirloom, "icon"};

private:
    ui::Text txName{&objHeirloom, "txName"};
    ui::Text txStory{&objHeirloom, "txStory"};
    ui::Text txSkill{&objHeirloom, "txSkill"};
    ui::Gauge starLv{&objHeirloom, "starLv"};  // the grade: 1 to 4
    ui::Gauge stars{&objHeirloom, "stars"};    // so many lit, of the range's end
};
