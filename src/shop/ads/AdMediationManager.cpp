/*
 * Drives one rewarded video at a time: load, show, reward, load the next. `Show` raises the
 * placement's flag, and the service's callbacks later turn raised flags into grants through
 * `ADManager::Grant`. `duringLoad` and `isClicked` block overlapping requests, and a periodic
 * check clears both if the service stays silent. Which callback pays depends on the network that
 * supplied the video.
 */
#include "shop/ads/AdMediationManager.h"

#include <utility>

#include "engine/Log.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/tables/ChannelConfig.h"
#include "online/analytics/AttributionManager.h"
#include "online/analytics/StatsSDKInit.h"
#include "online/analytics/Track.h"
#include "shop/CurrentScene.h"
#include "shop/ads/ADManager.h"

namespace {

constexpr float autoResetTime = 20;  // seconds after which a silent service is given up on
constexpr int kMaxRetries = 3;
constexpr float kRetrySeconds = 20;
constexpr float kNextVideoSeconds = 0.1f;

// For these networks the reward is paid when the video closes, and their reward event is ignored.
// The names must match exactly.
bool RewardsOnClose(const std::string& network) {
    return network == "Tiktok Ads" || network == "Tencent Ads";
}

}  // namespace

void AdMediationManager::Init() {
    sceneid = ChannelConfig::Get(ChannelConfigType::codeId);
    service.Start(ChannelConfig::Get(ChannelConfigType::appId), sceneid, *this);
    // Has to be set before the first load, since `LoadRewardAd` turns back without it.
    inited = true;
    m_ADManager.AddCheckEvent([this](float dealtime) { CheckDuringState(dealtime); });
    LoadRewardAd();
}

void AdMediationManager::Show(Placement placement) {
    // The dialog belongs to this request alone; a later one must not bring it back.
    const Handle<ui::Node> offer = std::exchange(m_ADManager.objCache, nullptr);
    if (isClicked) return;

    const PlacementData& data = PlacementData::Of(placement);
    if (!isRewardReady()) {
        if (offer) offer->SetActive(true);
        shop::Refuse(data.noVideoText);
        // A player's request gives the automatic reloads a fresh allowance, even if they had
        // already given up.
        reloadCount = 0;
        LoadRewardAd();
        return;
    }

    Track::Event("ad_start", {{"ad_id", sceneid}, {"ad_source", data.source}});
    // Set before the video is started, because `ShowRewardAd` clears it on failure. Set
    // afterwards, it would undo that and block further requests until the timeout.
    isClicked = true;
    showWaitTime = 0;
    data.flag = true;
    ShowRewardAd();
    AttributionManager::SendEvent(data.eventName);
    StatsSDKInit::SendEvent(data.eventName);
    StatsSDKInit::SendEvent("AnyshowAD", {{"type", "ad"}, {"Desc", data.description}}, 1);
}

void AdMediationManager::LoadRewardAd() {
    if (!inited) return Log::Debug("未初始化成功");
    if (duringLoad) return Log::Debug("加载还在请求中");
    try {
        service.Request(sceneid);
        waitTime = 0;
        // Reached only if the request did not throw, so a failed request leaves the way open for
        // the next one.
        duringLoad = true;
    } catch (const std::exception& error) {
        for (const PlacementData& data : PlacementData::All()) {
            if (data.loweredByLoadError) data.flag = false;
        }
        Log::Warning(std::string("error: ") + error.what());
    }
}

void AdMediationManager::ReloadAfter(float seconds) {
    m_ADManager.DelayDo([this] { LoadRewardAd(); }, seconds);
}

// Both timers run on even when idle, which does no harm: they can only lower flags, and each
// restarts from 0 with its request. At steps of 1 the limit is passed on the 21st tick, as 20 is
// not above 20.
void AdMediationManager::CheckDuringState(float dealtime) {
    waitTime += dealtime;
    showWaitTime += dealtime;
    if (waitTime > autoResetTime) duringLoad = false;
    if (showWaitTime > autoResetTime) isClicked = false;
}

void AdMediationManager::ShowRewardAd() {
    try {
        service.Play(sceneid);
    } catch (const std::exception& error) {
        isClicked = false;
        Log::Warning(std::string("error: ") + error.what());
    }
}

void AdMediationManager::actionForSdkRewardDidGiven() {
    isClicked = false;
    for (const PlacementData& data : PlacementData::All()) {
        // The flag is lowered before the grant, so a repeated callback finds nothing left to pay.
        if (!std::exchange(data.flag, false)) continue;
        Track::Event("ad_end", {{"ad_id", sceneid}, {"ad_source", data.source}});
        Track::UserAdd("total_ad", 1);
        Log::Guard(data.eventName, [&data] { ADManager::Grant(data.placement); });
    }
    SoundCtrl::CtrlBgState(true);
}

void AdMediationManager::OnRewardedVideoLoadedEvent(const std::string& unit) {
    Log::Debug("video loaded for " + unit);
}

void AdMediationManager::OnRewardedVideoFailedEvent(const std::string& unit, const std::string& error) {
    Log::Debug("no video for " + unit + ": " + error);
}

void AdMediationManager::OnRewardedVideoAllLoadedEvent(bool success, const std::string& /*unit*/) {
    duringLoad = false;
    // Failures one to three each schedule another load; the fourth stops. Closing a video or
    // asking for one that isn't ready sets the count back to 0.
    if (success || reloadCount >= kMaxRetries) return;
    ++reloadCount;
    ReloadAfter(kRetrySeconds);
}

void AdMediationManager::OnRewardedVideoShownEvent(const std::string& /*unit*/, const std::string& network) {
    // The network is known only once the video is on screen, so the choice between paying on
    // reward and paying on close is made here.
    UseRewardEvent = !RewardsOnClose(network);
    isClicked = false;
}

void AdMediationManager::OnRewardedVideoReceivedRewardEvent() {
    if (UseRewardEvent) actionForSdkRewardDidGiven();
}

void AdMediationManager::OnRewardedVideoDismissedEvent(const std::string& /*unit*/) {
    duringLoad = false;
    // Read before it is reset below. With the other networks, closing pays nothing here, as the
    // reward event has its own path.
    if (!UseRewardEvent) {
        Log::Debug("针对国内源下发广告奖励");
        actionForSdkRewardDidGiven();
    }
    reloadCount = 0;
    // Back to the default, so that one network's rule does not carry over to the next video.
    UseRewardEvent = true;
    ReloadAfter(kNextVideoSeconds);
}
