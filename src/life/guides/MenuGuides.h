#pragma once

#include "life/guides/GuideMask.h"

// The guides of the main menu. Their steps live with the scene, so each starts over when the menu is built again.

// While first play is on: points at the button that starts a life.
class StartGuidCtrl : public GuideMask {
public:
    using GuideMask::GuideMask;
    void BeginGuid();
};

// When the talents have unlocked the heirlooms: points at their button.
class Guid_Heirloom_Before : public GuideMask {
public:
    using GuideMask::GuideMask;
    void ActGuid();
};

// The same for ranked play.
class Guid_Qualify : public GuideMask {
public:
    using GuideMask::GuideMask;
    void ActGuid();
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
