/*
 * Runs two routines side by side, one moving the bar and one loading the tables. The bar rests
 * near its waiting target until `InitOver` raises the target to 100.
 */
#include "foundation/startup/MainLoading.h"

#include "foundation/menu/MainCtrl.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/startup/FileCtrl.h"
#include "online/announcements/AnnouncementManager.h"

void MainLoading::LoadData() {
    SetActive(!FileCtrl::Instance().IsFinishInit());
    if (!IsActive()) return;
    StartRoutine(LoadProgress());
    StartRoutine(FileCtrl::Instance().Init());
}

Routine MainLoading::LoadProgress() {
    while (currentProgress < kDone) {
        // In steps of 2 the bar passes from 94 to 96 and rests there, since 96 is past the target
        // of 95.
        Climb();
        if (currentProgress >= kDone) break;  // the step that fills the bar takes the overlay away
        co_await EndOfFrame();
    }
    SetActive(false);
}

void MainLoading::LoadOver() {
    SoundCtrl::PlayMainBg(true);
    MainCtrl::instance->announcement->CheckAnnounment();
    MainCtrl::instance->Init();
}
