/*
 * Adds the online parts to the game's scenes: the first main scene starts the services, and a main
 * scene also gets its announcement and account dialogs, kept as pointers in MainCtrl.
 */
#include "foundation/Areas.h"
#include "foundation/menu/MainCtrl.h"
#include "online/account/AccountCtrl.h"
#include "online/analytics/AttributionManager.h"
#include "online/analytics/CrashReportController.h"
#include "online/analytics/StatsSDKInit.h"
#include "online/announcements/AnnouncementManager.h"
#include "online/net/NetManager.h"
#include "online/services/CommonPlace.h"
#include "online/services/LocationByIP.h"

namespace online {
namespace {

// These come with the first scene and last as long as the process.
void StartServices() {
    static bool started = false;
    // The exchange returns the old value: false on the first call, which goes on, and true on
    // later ones, which leave here.
    if (std::exchange(started, true)) return;
    CrashReportController::Instance();
    AttributionManager::Init();
    StatsSDKInit::Instance();
    CommonPlace::Instance();
    LocationByIP::Instance();
    NetManager::Instance();
}

}  // namespace

void AddToMainScene(MainCtrl& main) {
    StartServices();
    main.announcement = &main.Spawn<AnnouncementManager>("announcement");
    main.account = &main.Spawn<AccountCtrl>("account");
}

void AddToGameScene(GameCtrl& /*game*/) {}

}  // namespace online
