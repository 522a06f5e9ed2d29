#pragma once

#include <vector>

#include "engine/Ui.h"

// Leads a new player through the port: a greeting, then one step for each of its targets.
class Guid_Hook : public ui::Mask {
public:
    using Mask::Mask;

    void BeginGuid(std::vector<ui::Node*> targets);
    // After each guided action. The last one finishes the guide for good.
    void CheckContinue();

private:
    void ShowStep();

    std::vector<ui::Node*> target_list;
    std::size_t stepNum = 0;
    ui::Text txStep{this, "txStep"};
    ui::Button btnNext{this, "btnNext", [this] { CheckContinue(); }};
};
