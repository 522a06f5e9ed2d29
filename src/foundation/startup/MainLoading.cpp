#include "foundation/startup/MainLoading.h"

#include "foundation/menu/MainCtrl.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/startup/FileCtrl.h"

void MainLoading::LoadData() {
    SetActive(!FileCtrl::Instance().IsFinishInit());
    if (!IsActive()) return;
    StartRoutine(LoadProgress());
    StartRoutine(FileCtrl::Instance().Init());
}

Routine MainLoading::LoadProgress() {
    while (currentProgress < kDone) {
        Climb();
        co_await EndOfFrame();
    }
    SetActive(false);
}

void MainLoading::LoadOver() {
    SoundCtrl::PlayMainBg(true);
    // TODO(online): CheckAnnounment
    MainCtrl::instance->Init();
}
