/*
 * Starts event tracking and reports each stay in the game with its length. Init identifies the
 * player, sets the shared properties and starts a routine that counts seconds; a pause reports the
 * count and resets it. Quitting goes through the same path as a pause.
 */
#include "online/analytics/TrackCtrl.h"

#include <nlohmann/json.hpp>

#include "foundation/player/GameDataController.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/tables/ChannelConfig.h"
#include "online/OnlineConfig.h"
#include "online/analytics/Journal.h"
#include "online/analytics/Track.h"

namespace {

// Read at each event, so the level is the current one.
Track::Properties GetDynamicSuperProperties() {
    return {{"level", PlayerPrfsTools::PlayData.talent_level}};
}

}  // namespace

void TrackCtrl::Init() {
    // A second run would start a second counter, and every second would count twice.
    if (isInit) return;
    Journal::Write("tracking", "calibrate", {{"server", OnlineConfig::Instance().time_server}});
    Track::Identify(GameDataController::GetGuestId());
    const Track::Properties channel = {{"channel", ChannelConfig::Get(ChannelConfigType::channel)}};
    // Has to come before "app_start", which would otherwise lack the channel and the level.
    Track::SetSuperProperties(channel, GetDynamicSuperProperties);
    Track::UserSetOnce(channel);
    Track::Event("app_start");
    StartRoutine(CountOnlineTime());
    isInit = true;
}

void TrackCtrl::OnApplicationPause(bool paused) {
    if (!isInit) return;
    away = paused;
    if (paused) {
        // Reading and resetting in one step keeps a reported stay out of the next: after 90
        // seconds, 90 is sent and the count is 0 again.
        Track::Event("logout", {{"online_time", std::exchange(online_time, 0)}});
        Track::UserSet({{"last_login_time", DateTime::LocalNow().ToString()}});
    }
    Track::Event(paused ? "app_end" : "app_start");
}

// A window can be closed without being minimised first.
void TrackCtrl::OnApplicationQuit() {
    // A game closed while paused has already reported its stay.
    if (!away) OnApplicationPause(true);
}

Routine TrackCtrl::CountOnlineTime() {
    while (true) {
        co_await Seconds(1);
        ++online_time;
    }
}
