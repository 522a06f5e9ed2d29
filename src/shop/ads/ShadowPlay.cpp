/*
 * Acts a video service inside the game, with outcomes set through behaviour. Request starts Load,
 * which marks a video as loaded and reports it; Play uses that video up and starts Perform, which
 * reports the showing, the reward and the closing. Start has to come first, as the routines call
 * the listener it stores.
 */
#include "shop/ads/ShadowPlay.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Animator.h"
#include "engine/Numbers.h"
#include "foundation/util/Util.h"

namespace {

constexpr int kVerses = 4;

}  // namespace

void ShadowPlay::Start(const std::string& /*appId*/, const std::string& unit, Listener& listener) {
    unit_ = unit;
    listener_ = &listener;
}

void ShadowPlay::Request(const std::string& /*unit*/) {
    ++requestCount_;
    // The call is counted before it can throw, so refused requests show in RequestCount too.
    // StaysSilent starts nothing, and the listener then hears no answer.
    if (behaviour.request == Outcome::Fails) throw std::runtime_error("the request was refused");
    if (behaviour.request == Outcome::Succeeds) StartRoutine(Load());
}

void ShadowPlay::Play(const std::string& unit) {
    if (!IsReady(unit) || behaviour.play == Outcome::Fails) throw std::runtime_error("the video cannot be played");
    // Silence leaves loaded_ up, so IsReady still holds afterwards.
    if (behaviour.play == Outcome::StaysSilent) return;
    loaded_ = false;
    performance_ = StartRoutine(Perform());
}

Routine ShadowPlay::Load() {
    // Waiting a frame keeps the answer out of the Request call, as the service's contract demands.
    co_await NextFrame();
    loaded_ = behaviour.hasVideos;
    if (loaded_) {
        listener_->OnRewardedVideoLoadedEvent(unit_);
    } else {
        listener_->OnRewardedVideoFailedEvent(unit_, "no video");
    }
    listener_->OnRewardedVideoAllLoadedEvent(loaded_, unit_);
}

Routine ShadowPlay::Perform() {
    ShowProgress(0);
    btnLeave.SetInteractable(false);  // until the listener has heard that the play began
    SetActive(true);
    co_await NextFrame();
    listener_->OnRewardedVideoShownEvent(unit_, behaviour.network);
    btnLeave.SetInteractable(true);

    co_await ui::Tween(kSeconds, ui::Ease::Linear, [this](double done) { ShowProgress(done); });
    SetActive(false);
    listener_->OnRewardedVideoReceivedRewardEvent();
    listener_->OnRewardedVideoDismissedEvent(unit_);
}

void ShadowPlay::ShowProgress(double done) {
    progress.SetValue(done);
    // At done = 0.6 the verse is floor(2.4) = 2 and the countdown ceil(1.6) = 2 seconds. At done =
    // 1 the floor gives 4, so the cap keeps the last verse, 3.
    txVerse.SetText(Util::ToLanguageText("tx_video_line_" + ToText(std::min(FloorToInt(done * kVerses), kVerses - 1))));
    txCountdown.SetText(Util::ToLanguageText("tx_video_countdown", CeilToInt((1 - done) * kSeconds)));
}

void ShadowPlay::Leave() {
    // Stopping the routine first keeps the reward event from being sent; the listener hears of the
    // closing alone.
    performance_.Stop();
    SetActive(false);
    listener_->OnRewardedVideoDismissedEvent(unit_);
}
