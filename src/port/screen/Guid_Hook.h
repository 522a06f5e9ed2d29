#pragma once

#include <cstddef>
#include <vector>

#include "life/guides/GuideMask.h"

// Leads a new player through the port, in the old boatman's words: a greeting, then one step for each of its targets,
// which the action that it points at leaves.
class Guid_Hook : public GuideMask {
public:
    using GuideMask::GuideMask;

    void BeginGuid(const std::vector<ui::Node*>& targets);
    // After each guided action. The last one finishes the guide for good.
    void CheckContinue();
    // Leaves the guide for now; it begins again when the port next starts.
    void CloseIntrduce();

private:
    // The greeting's button, or the next button of a step whose target cannot be seen.
    void IncreaseStep() override { CheckContinue(); }
    void ShowCurrentStep();

    std::vector<Handle<ui::Node>> target_list;
    std::size_t stepNum = 0;  // 0 is the greeting; step k points at target k - 1

    ui::Button btnClose{this, "btnClose", [this] { CloseIntrduce(); }};
};
