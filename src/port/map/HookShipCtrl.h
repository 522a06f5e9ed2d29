#pragma once

#include <functional>
#include <vector>

#include "port/map/HookShip.h"

// The fleet: up to two hundred ships, grouped under at most ten sails.
class HookShipCtrl {
public:
    explicit HookShipCtrl(const HookPortCtrl& ports) : ports(ports) {}

    void Clear();
    void AddMoreShip();
    // How many ships have been added, with those for which there was no room.
    int Launched() const { return launched; }

    void Sail(float seconds, int speed, float waitSeconds, const std::function<void(const HookShip&)>& arrived);
    const std::vector<HookShip>& Ships() const { return ship_list; }

private:
    const HookPortCtrl& ports;
    std::vector<HookShip> ship_list;
    int launched = 0;
};
