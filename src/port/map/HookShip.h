#pragma once

#include "port/map/SeaChart.h"

class HookPortCtrl;

// One sail on the chart. It stands for a squadron of ships, and goes from harbour to harbour by routes drawn at random.
class HookShip {
public:
    HookShip(const HookPortCtrl& ports, PortName home);

    // Sails or waits for a short while. True when a trip has just ended.
    bool Move(float seconds, int speed, float waitSeconds);

    SeaPoint Position() const;
    // In degrees, clockwise from east.
    double Heading() const;
    bool IsRunning() const { return running; }
    int TripDistance() const { return line->line_distance; }

    int real_count = 1;

private:
    void SetNewLine();
    double PlaceOnLine() const { return isReverse ? 1 - m_t : m_t; }

    const HookPortCtrl* ports;
    PortName port;                   // the harbour last reached
    const HookLine* line = nullptr;  // the route being sailed or last sailed
    bool isReverse = false;
    bool running = false;
    double m_t = 0;
    float waitLeft = 0;
};
