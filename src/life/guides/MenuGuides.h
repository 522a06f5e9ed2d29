#pragma once

#include "life/guides/GuideMask.h"

// The guides of the main menu. Their steps live with the scene, so each starts over when the menu is built again.

// Points at one button of the menu until that is tapped.
class ButtonGuide : public GuideMask {
public:
    ButtonGuide(ui::Node* parent, std::string name, ui::Button& button, std::string textKey = {});
    void ActGuid();

private:
    GuideStep step;
};

// After the first life: opens the talents, and the first leaf of the tree.
class Guid_Talent : public GuideMask {
public:
    using GuideMask::GuideMask;
    void ActGuid();

private:
    enum class Guid_Talent_Step { Step1 = 1, Step2, Done };

    void IncreaseStep() override;

    Guid_Talent_Step curStep = Guid_Talent_Step::Step1;
};

// While the collection has never had an heirloom: draws the free box and puts what it held into a slot.
class Guid_Heirloom : public GuideMask {
public:
    using GuideMask::GuideMask;
    void ActGuid();

private:
    enum class Guid_Heirloom_Step { Step1 = 1, Step2, Step3, Step4, Step5, Step6, Step7, Done };

    void OnCreated() override;
    void IncreaseStep() override;
    void ShowCurrentStep();

    Guid_Heirloom_Step curStep = Guid_Heirloom_Step::Done;
};
