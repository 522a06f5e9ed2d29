/*
 * Declares a slot that is reused as marriages change: Init fills it and Clear empties it again.
 */
#pragma once

#include <memory>

#include "engine/Ui.h"

class FerePersonBase;

// One place for a spouse in the house, taken or empty.
class FereItem : public ui::Panel {
public:
    using Panel::Panel;
    void Init(std::shared_ptr<FerePersonBase> ferePersonBase);
    void Clear();

private:
    void ShowFamilyFereMsg();

    // Null while the slot is empty; btn is hidden then.
    std::shared_ptr<FerePersonBase> fereData;
    // Parent of the widgets below, so it is declared before them and hides them with it.
    ui::Button btn{this, "btn", ui::hidden, [this] { ShowFamilyFereMsg(); }};
    ui::Image icon{&btn, "icon"};
    ui::Text txName{&btn, "txName"};
    ui::Image imgProperty{&btn, "imgProperty"};
    ui::Text txProperty{&btn, "txProperty"};
    ui::Gauge stars{&btn, "stars"};
    ui::Node imgConbine{&btn, "imgConbine"};
    ui::Node objRedPoint{&btn, "objRedPoint"};
};
