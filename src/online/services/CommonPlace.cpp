/*
 * Asks a web address for the time and raises one event with the answer, where DateTime::MinValue()
 * stands for no network, a failed or late reply and a text that is no number. The request runs as
 * a routine; a good reply goes through Deliver, which cuts off its prefix, and SplitTime, which
 * also passes the time on to PlayerPrfsTools. Separately, pausing and quitting both send the
 * profile's figures to Track.
 */
#include "online/services/CommonPlace.h"

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/WebCall.h"
#include "foundation/player/Player.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "online/OnlineConfig.h"
#include "online/analytics/Track.h"

namespace {

constexpr float kTimeoutSeconds = 5;
constexpr std::size_t kReplyPrefixLength = 2;
constexpr int kZoneHours = 8;

}  // namespace

void CommonPlace::GetOnlineTime() {
    StartRoutine(RequestTime());
}

Routine CommonPlace::RequestTime() {
    if (!OnlineConfig::IsReachable()) {
        Log::Debug("没网,无法校验时间");
        // This path raises the event too, so that a subscriber is not left waiting for an answer.
        getOnlineTimeRegister(DateTime::MinValue());
        co_return;
    }
    WebCall call({.url = OnlineConfig::Instance().time_url});
    co_await call.Finish(kTimeoutSeconds);
    const engine::WebResponse& response = call.Response();
    if (response.Succeeded()) {
        Deliver(response.body);
    } else {
        Log::Debug(call.HasTimedOut() ? "获取校验时间超时" : "错误：无法获取服务器时间  " + response.error);
        getOnlineTimeRegister(DateTime::MinValue());
    }
}

void CommonPlace::Deliver(const std::string& reply) try {
    // substr throws for a reply shorter than the prefix, and the handler below then answers with
    // MinValue.
    getOnlineTimeRegister(SplitTime(reply.substr(kReplyPrefixLength)));
} catch (const std::exception&) {
    Log::Error("校验时间返回的时间戳格式不对 或 执行的回调方法出错 或 解析网络返回值出错，返回值为" + reply);
    getOnlineTimeRegister(DateTime::MinValue());
}

DateTime CommonPlace::SplitTime(const std::string& dateTime) try {
    const auto milliseconds = Parse<std::int64_t>(dateTime);
    if (!milliseconds) throw std::invalid_argument("not a number");
    // The hours are added to the value itself, which then reads as wall time: 0 gives 1970-01-01
    // 08:00.
    const DateTime time = DateTime::FromUnixMilliseconds(*milliseconds).AddHours(kZoneHours);
    PlayerPrfsTools::GetUserLoginDays(time);
    return time;
} catch (const std::exception& error) {
    Log::Debug("获取的时间戳格式不对，值为" + dateTime + "  error:" + error.what());
    return DateTime::MinValue();
}

void CommonPlace::OnApplicationPause(bool paused) {
    if (paused) Pause();
}

void CommonPlace::OnApplicationQuit() {
    Pause();
}

void CommonPlace::Pause() {
    Player& player = Player::Instance();
    if (!player.isStartRecord) return;
    player.online_time = 0;
    const LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
    Track::UserSet({{"current_jade", profile.diamond},
                    {"current_talent", profile.talentPoint},
                    {"current_rank", Track::RankName()},
                    {"current_heirloom", profile.heirloomSaveList.curCount()}});
}
