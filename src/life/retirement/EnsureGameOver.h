#pragma once

#include "life/menu/Leaflet.h"

// Asks before a life ends at its retirement age.
class EnsureGameOver : public ui::Dialog {
public:
    using Dialog::Dialog;

private:
    void Ensure_OK();
    void Cancel();

    ui::Button btnOK{this, "btnOK", [this] { Ensure_OK(); }};
    ui::Button btnClose{this, "btnClose", [this] { Cancel(); }};
};

// Asks before a life ends ahead of its time.
class EnsureEarlyRetirement : public Leaflet {
public:
    using Leaflet::Leaflet;

private:
    void Retire();

    ui::Button btnOK{this, "btnOK", [this] { Retire(); }};
};
