#pragma once

#include <cstddef>
#include <vector>

#include "life/guides/GuideMask.h"

// Leads a new player through the first two years, in the voice of the first spouse. It does not resume: whoever leaves
// before its end starts over in the next life.
class GuidCtrl : public GuideMask {
public:
    GuidCtrl(ui::Node* parent, std::string name);

    static inline Handle<GuidCtrl> instance;

    // Shows the next step, or ends the guide after the last. Does nothing once first play is over.
    void CheckContinue();
    // The yearly summary has closed. In first play the guide opens the market's news, which the popup queue leaves out.
    void GuidShowMaskMessage();

private:
    void IncreaseStep() override;
    void OnClickNext() override;
    void CloseIntrduce();
    void GuidNextEvent();
    void ShowGuidByID(std::size_t index);

    const std::vector<GuideStep> guid_list;
    std::size_t stepNum = 0;  // the next one to show
};
