#pragma once

#include "shop/SceneDialog.h"

// Diamonds for a video, a few times a day, in the menu and in a life.
class WatchADGetDiamond : public SceneDialog<WatchADGetDiamond> {
public:
    using SceneDialog::SceneDialog;

    static int VideosLeft();

    void UpdateUI();
    void WatchAD();
    void DiamondADReward();

private:
    void OnShown() override;
    void OnHidden() override { countdown.Stop(); }

    // The cool-down between two videos.
    void CheckCD();
    Routine CalCDSurplus(float left);
    void ShowCooldown(float left);

    ui::Text txContent{this, "txContent"};
    ui::Text txSurplus{this, "txSurplus"};
    ui::Text txCD{this, "txCD", ui::hidden};
    ui::Button btn{this, "btn", [this] { WatchAD(); }};
    ui::Button btnClose{this, "btnClose", [this] { Hide(); }};

    RoutineHandle countdown;
};
