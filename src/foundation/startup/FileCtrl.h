#pragma once

#include "engine/Routine.h"
#include "engine/Singleton.h"

// Loads the tables that the menu and a life need at once, a few each frame. Any other loads on its first use.
class FileCtrl : public Singleton<FileCtrl> {
public:
    // Ends by handing over to the main scene's loading overlay.
    Routine Init();

    bool IsFinishInit() const { return tag_finishInit; }
    void ChangeFinishInit(bool isFinish) { tag_finishInit = isFinish; }

private:
    bool tag_finishInit = false;
};
