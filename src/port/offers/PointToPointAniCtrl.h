#pragma once

#include "engine/Ui.h"

// Throws a handful of coins, which fly to the port's purse or, with the port closed, to its button on the menu.
class PointToPointAniCtrl : public ui::Effect {
public:
    using Effect::Effect;
    static inline Handle<PointToPointAniCtrl> instance;

    // The larger the sum, the more coins.
    void Move(double income);

private:
    static constexpr float kSeconds = 3.6F;  // the slowest coin's spread, shake and flight

    ui::Gauge createCount{this, "createCount"};
    ui::Node toPurse{this, "toPurse"};
    ui::Animator ani{this, "ani", {{"Throw", kSeconds, {{kSeconds, [this] { SetActive(false); }}}}}};
};
