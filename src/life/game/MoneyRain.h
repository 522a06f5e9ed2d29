#pragma once

#include <string>

#include "engine/Ui.h"

// Coins that rain over the whole screen for a moment.
class MoneyRain : public ui::Effect {
public:
    using Effect::Effect;

    enum class Size { Light, Steady, Heavy };
    void Play(Size size);

private:
    ui::Animation Shower(std::string name);

    ui::Animator shower{this, "shower", {Shower("Light"), Shower("Steady"), Shower("Heavy")}};
};
