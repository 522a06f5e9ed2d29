#pragma once

#include <string_view>

#include "engine/Ui.h"

// A spouse's few words at the end of the first life.
class GameOverGuide : public ui::Mask {
public:
    using Mask::Mask;

    // With a target, only that can be tapped; without, the guide's own button starts the popup queue.
    void Show(std::string_view textKey, ui::Node* target);
    void CloseGuid();

private:
    void OnClickNext();

    ui::Image fereImg{this, "fereImg"};
    ui::Text txWord{this, "txWord"};
    ui::Button btnNext{this, "btnNext", [this] { OnClickNext(); }};
    Handle<ui::Node> lifted;
};
