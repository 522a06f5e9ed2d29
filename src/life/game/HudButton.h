#pragma once

#include <string>
#include <string_view>

#include "engine/Ui.h"

// A small button in the strip beside the next-year button: a picture over a word or a figure.
class HudButton : public ui::Panel {
public:
    HudButton(ui::Node* parent, std::string name, std::string_view pictureKey, std::string_view labelKey,
              ui::Control::Handler onTap);

    ui::Button button{this, "button"};  // its text is the label: two or three characters
    ui::Node redPoint{this, "redPoint", ui::hidden};
};
