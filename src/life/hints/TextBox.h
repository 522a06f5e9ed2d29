#pragma once

#include <string>

#include "engine/Ui.h"

// A text with one button, which hides it and runs the game scene's popup queue.
class TextBox : public ui::Dialog {
public:
    using Dialog::Dialog;

    void Show(std::string message);

    ui::Text text{this, "text"};
    ui::Button btnClose{this, "btnClose", [this] { Close(); }};

private:
    void Close();
};
