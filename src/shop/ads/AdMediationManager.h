#pragma once

#include <string>

#include "shop/ads/Placement.h"
#include "shop/ads/VideoService.h"

class ADManager;

// The only code that talks to the video service: it keeps one video loaded, plays it for a placement, and decides when
// the reward is due.
class AdMediationManager final : private VideoService::Listener {
public:
    AdMediationManager(ADManager& front, VideoService& service) : m_ADManager(front), service(service) {}

    // Starts the service and asks for the first video.
    void Init();

    // Plays a video for that placement, or says that there is none and asks for one.
    void Show(Placement placement);
    bool isRewardReady() const { return service.IsReady(sceneid); }

private:
    // Loading.
    void LoadRewardAd();
    void ReloadAfter(float seconds);
    void CheckDuringState(float dealtime);

    // Playing and rewarding.
    void ShowRewardAd();
    void actionForSdkRewardDidGiven();

    void OnRewardedVideoLoadedEvent(const std::string& unit) override;
    void OnRewardedVideoFailedEvent(const std::string& unit, const std::string& error) override;
    void OnRewardedVideoAllLoadedEvent(bool success, const std::string& unit) override;
    void OnRewardedVideoShownEvent(const std::string& unit, const std::string& network) override;
    void OnRewardedVideoReceivedRewardEvent() override;
    void OnRewardedVideoDismissedEvent(const std::string& unit) override;

    ADManager& m_ADManager;
    VideoService& service;
    std::string sceneid;  // the ad unit that serves every placement
    bool inited = false;

    bool duringLoad = false;  // a request is outstanding…
    float waitTime = 0;       // …since this many seconds
    int reloadCount = 0;

    bool isClicked = false;      // a video was asked to play and has not begun…
    float showWaitTime = 0;      // …since this many seconds
    bool UseRewardEvent = true;  // otherwise the reward is due when the video closes
};
