#pragma once

#include "engine/Format.h"
#include "engine/Ui.h"

// Covers the screen with a bar that climbs 2 % a frame towards a target.
class LoadingOverlay : public ui::Overlay {
public:
    LoadingOverlay(ui::Node* parent, std::string name) : Overlay(parent, std::move(name), ui::View{"LoadingOverlay"}) {
        sd.SetRange(0, kDone);
    }

protected:
    static constexpr int kWaiting = 95;  // the target until the work is done
    static constexpr int kDone = 100;

    // One frame's step; false when the bar has reached its target.
    bool Climb() {
        if (currentProgress >= targetProgress) return false;
        ShowProgress(currentProgress + 2);
        return true;
    }

    void ShowProgress(int progress) {
        currentProgress = progress;
        sd.SetValue(progress);
        txProcess.SetText(ToText(progress) + "%");
    }

    int currentProgress = 0;
    int targetProgress = kWaiting;

private:
    ui::Gauge sd{this, "sd"};
    ui::Text txProcess{this, "txProcess"};
};
