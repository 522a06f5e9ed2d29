#pragma once

#include <string>

// The outside service that loads and plays rewarded videos. It answers later, on the main thread, never inside a call.
// `Request` and `Play` may throw.
class VideoService {
public:
    class Listener {
    public:
        virtual void OnRewardedVideoLoadedEvent(const std::string& unit) = 0;
        virtual void OnRewardedVideoFailedEvent(const std::string& unit, const std::string& error) = 0;
        // Ends a request.
        virtual void OnRewardedVideoAllLoadedEvent(bool success, const std::string& unit) = 0;

        virtual void OnRewardedVideoShownEvent(const std::string& unit, const std::string& network) = 0;
        virtual void OnRewardedVideoReceivedRewardEvent() = 0;
        // Comes for every video that was shown, watched to its end or not.
        virtual void OnRewardedVideoDismissedEvent(const std::string& unit) = 0;

    protected:
        ~Listener() = default;
    };

    virtual void Start(const std::string& appId, const std::string& unit, Listener& listener) = 0;
    // Loads one video; the next has to be asked for again.
    virtual void Request(const std::string& unit) = 0;
    virtual bool IsReady(const std::string& unit) const = 0;
    virtual void Play(const std::string& unit) = 0;

protected:
    ~VideoService() = default;
};
