/*
 * Spreads launched ships over a few sails, and moves all the sails in short time steps.
 */
#include "port/map/HookShipCtrl.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/Time.h"
#include "port/map/HookPortCtrl.h"

namespace {

constexpr std::size_t kFewestSails = 3;
constexpr std::size_t kMostSails = 10;
constexpr int kShipsPerSail = 20;
constexpr int kJoinsUpTo = 50;  // of a draw from 0 to 99

bool HasRoom(const HookShip& ship) {
    return ship.real_count < kShipsPerSail;
}

}  // namespace

void HookShipCtrl::Clear() {
    ship_list.clear();
    launched = 0;
}

void HookShipCtrl::AddMoreShip() {
    ++launched;
    const std::size_t sails = ship_list.size();
    // Below three sails a ship always gets its own. From three to nine, a draw of 51 to 99 adds a
    // sail; otherwise the ship joins one with room.
    if (sails < kFewestSails || (sails < kMostSails && Random::Range(0, 100) > kJoinsUpTo)) {
        ship_list.emplace_back(ports, Random::Pick(ports.OpenPorts()));
    } else if (HookShip& drawn = Random::Pick(ship_list); HasRoom(drawn)) {
        // A full sail passes the ship to the first with room. If all are full, only `launched`
        // grows.
        ++drawn.real_count;
    } else if (const auto other = std::find_if(ship_list.begin(), ship_list.end(), HasRoom); other != ship_list.end()) {
        ++other->real_count;
    }
}

void HookShipCtrl::Sail(float seconds, int speed, float waitSeconds,
                        const std::function<void(const HookShip&)>& arrived) {
    // One Move ends at most one trip, so a long span is cut into steps. The callback runs inside
    // the loop over ship_list and must leave that list alone.
    while (seconds > 0) {
        const float step = std::min(seconds, Time::kFixedDeltaTime);
        seconds -= step;
        for (HookShip& ship : ship_list) {
            if (ship.Move(step, speed, waitSeconds)) arrived(ship);
        }
    }
}
