/*
 * Moves a sail along a route by its progress m_t from 0 to 1, waits in the harbour reached, then
 * draws another open route from there.
 */
#include "port/map/HookShip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Random.h"
#include "port/map/HookPortCtrl.h"

HookShip::HookShip(const HookPortCtrl& ports, PortName home) : ports(&ports), port(home) {
    SetNewLine();
}

bool HookShip::Move(float seconds, int speed, float waitSeconds) {
    if (!running) {
        waitLeft -= seconds;
        // If no route is open, the sail stays in port and tries again at the next call.
        if (waitLeft <= 0) SetNewLine();
        return false;
    }
    constexpr double kSlowestPace = 1;  // a curve may stand still at a cusp
    // Dividing by the curve's pace turns distance into progress: at speed 50 and pace 200, 0.02
    // seconds add 0.005.
    m_t += seconds * static_cast<double>(speed) / std::max(line->PaceAt(PlaceOnLine()), kSlowestPace);
    if (m_t < 1) return false;
    running = false;
    waitLeft = waitSeconds;
    port = isReverse ? line->start_Port : line->end_Port;
    return true;
}

void HookShip::SetNewLine() {
    const std::vector<const HookLine*> lines = ports->OpenLinesAt(port);
    if (lines.empty()) return;  // it waits in port
    line = Random::Pick(lines);
    // A route that ends here is sailed backwards.
    isReverse = line->end_Port == port;
    m_t = 0;
    running = true;
}

SeaPoint HookShip::Position() const {
    return line ? line->PointAt(PlaceOnLine()) : HookPortDBModel::Instance().Get(static_cast<int>(port))->berth;
}

// A velocity of (0, 1) gives 90, or -90 when reversed.
double HookShip::Heading() const {
    if (!line) return 0;
    const SeaPoint velocity = line->VelocityAt(PlaceOnLine());
    const double sign = isReverse ? -1 : 1;
    return std::atan2(sign * velocity.y, sign * velocity.x) * 180 / std::numbers::pi;
}
