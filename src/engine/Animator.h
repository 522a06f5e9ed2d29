#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Widgets.h"

namespace ui {

// One named animation: how long it lasts and what happens on the way, in order of time.
struct Animation {
    struct Cue {
        float seconds;
        std::function<void()> action;
    };

    std::string name;
    float seconds;
    std::vector<Cue> cues{};
};

// Plays animations that the game waits for. They run on the engine's clock, shown or not; a view reads `state` (the
// name, empty before the first and after Stop), `value` (the progress, 0 to 1) and `checked` (playing).
class Animator : public Widget {
public:
    Animator(Node* parent, std::string name, std::vector<Animation> animations);

    // Starts it from the beginning, dropping what was left of the one before.
    void Play(const std::string& animation);
    void Stop();
    bool IsPlaying() const { return GetLook().checked; }

private:
    Routine Run(const Animation& animation);

    const std::vector<Animation> animations_;
    int playCount_ = 0;
};

enum class Ease { Linear, In, Out, InOut };

// Calls `apply` once a frame with the eased progress, 1 the last time. Await it, or start it on a node.
Routine Tween(float seconds, Ease ease, std::function<void(double)> apply);

}  // namespace ui
