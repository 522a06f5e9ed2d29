#pragma once

#include <cstdint>
#include <vector>

#include "engine/Ui.h"

// One coin of a throw. It bursts out to a point of its own, trembles there, and flies to its target. Places are
// offsets from where it was thrown, in the view's units.
struct PointToPointAni {
    enum class Phase { Spread, Shake, Flight, Landed };

    // True once it has landed.
    bool Step(float seconds);

    float scale = 1;
    float randomX = 0, randomY = 0;  // the spread point
    float x = 0, y = 0;              // where it is, until its flight
    float lifetime3 = 0;             // its flight, in seconds
    float lifetimer1 = 0, lifetimer2 = 0, lifetimer3 = 0;
    Phase phase = Phase::Spread;
    bool toPurse = false;      // or to the port's button on the menu
    std::uint32_t tremor = 1;  // draws the trembling steps
};

// Throws a handful of coins, which fly to the port's purse or, with the port closed, to its button on the menu. Each
// throw has coins of its own, so a second one joins those that still fly.
class PointToPointAniCtrl : public ui::Effect {
public:
    using Effect::Effect;
    static inline Handle<PointToPointAniCtrl> instance;

    // The larger the sum, the more coins.
    void Move(double income);

    const std::vector<PointToPointAni>& Coins() const { return coins; }

private:
    void OnUpdate() override;
    void CreateCoin();
    void Publish();

    int createCount = 5;
    std::vector<PointToPointAni> coins;

    // For each coin: its offset, how far it has flown (0 to 1), its scale, and 1 when it flies to the purse.
    ui::Series flight{this, "flight"};
};
