#pragma once

#include <string>

#include "engine/Ui.h"
#include "shop/ads/VideoService.h"

// The game's own stand-in for a video service: a short shadow play, which can be watched to its end or left early.
class ShadowPlay : public ui::Overlay, public VideoService {
public:
    static constexpr int kSeconds = 4;

    // How a call turns out, so that a test can act an unreliable service.
    enum class Outcome { Succeeds, Fails, StaysSilent };
    struct Behaviour {
        bool hasVideos = true;  // a request that is answered finds a video
        Outcome request = Outcome::Succeeds;
        Outcome play = Outcome::Succeeds;
        std::string network = "Shadow Play";
    };

    using Overlay::Overlay;

    void Start(const std::string& appId, const std::string& unit, Listener& listener) override;
    void Request(const std::string& unit) override;
    bool IsReady(const std::string& unit) const override { return loaded_ && unit == unit_; }
    void Play(const std::string& unit) override;

    int RequestCount() const { return requestCount_; }

    Behaviour behaviour;

private:
    Routine Load();
    Routine Perform();
    void ShowProgress(double done);
    void Leave();

    ui::Gauge progress{this, "progress"};
    ui::Text txVerse{this, "txVerse"};
    ui::Text txCountdown{this, "txCountdown"};
    ui::Button btnLeave{this, "btnLeave", [this] { Leave(); }};

    Listener* listener_ = nullptr;
    std::string unit_;
    RoutineHandle performance_;
    bool loaded_ = false;
    int requestCount_ = 0;
};
