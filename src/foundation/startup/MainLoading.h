#pragma once

#include "foundation/startup/LoadingOverlay.h"

// The overlay of the program's start: it loads the tables, and stays until the main menu is ready.
class MainLoading : public LoadingOverlay {
public:
    using LoadingOverlay::LoadingOverlay;

    void LoadData();
    // The tables are loaded; the menu is ready.
    void LoadOver();
    void InitOver() { targetProgress = kDone; }

private:
    Routine LoadProgress();
};
