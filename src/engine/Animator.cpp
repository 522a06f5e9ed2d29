/*
 * Runs named animations and eased tweens as routines that advance once a frame. `Play` stops the
 * former animation and starts `Run`, which writes name, progress and playing flag into the look
 * and fires the cues. `Stop` raises a counter that `Run` compares after each cue, so a cue may
 * itself stop or replace the animation.
 */
#include "engine/Animator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Time.h"

namespace ui {
namespace {

// Each curve leads from 0 to 1. At 0.25, In gives 0.0625, Out 0.4375 and InOut 0.15625.
double Eased(Ease ease, double t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::In:
            return t * t;
        case Ease::Out:
            return t * (2 - t);
        case Ease::InOut:
            return t * t * (3 - 2 * t);
    }
    return t;
}

}  // namespace

Animator::Animator(Node* parent, std::string name, std::vector<Animation> animations)
    : Widget(parent, std::move(name)), animations_(std::move(animations)) {}

void Animator::Play(const std::string& animation) {
    const auto found = std::find_if(animations_.begin(), animations_.end(),
                                    [&](const auto& known) { return known.name == animation; });
    // Thrown before `Stop`, so an unknown name leaves the present animation running.
    if (found == animations_.end()) throw std::invalid_argument("no animation named " + animation);
    Stop();
    StartRoutine(Run(*found));
}

void Animator::Stop() {
    ++playCount_;
    StopAllRoutines();
    Set(&Look::state, std::string());
    Set(&Look::value, 0.0);
    Set(&Look::checked, false);
}

Routine Animator::Run(const Animation& animation) {
    const int thisPlay = playCount_;
    const double start = Time::Now();
    Set(&Look::state, animation.name);
    for (auto cue = animation.cues.begin();;) {
        const double elapsed = Time::Now() - start;
        const bool over = elapsed >= animation.seconds;
        // Divides only while time is left, so a length of 0 ends at once with the value 1.
        Set(&Look::value, over ? 1.0 : elapsed / animation.seconds);
        Set(&Look::checked, !over);
        // One frame fires all cues that have come due, and the last frame fires the rest, even
        // those timed past the end.
        while (cue != animation.cues.end() && (over || cue->seconds <= elapsed)) {
            (cue++)->action();
            if (playCount_ != thisPlay) co_return;  // the cue stopped it or played another
        }
        if (over) co_return;
        co_await NextFrame();
    }
}

Routine Tween(float seconds, Ease ease, std::function<void(double)> apply) {
    for (const double start = Time::Now(); Time::Now() - start < seconds;) {
        apply(Eased(ease, (Time::Now() - start) / seconds));
        co_await NextFrame();
    }
    // Frames seldom fall exactly on the end, so the final 1 is given separately; with a length of
    // 0 it is the only call.
    apply(1);
}

}  // namespace ui
