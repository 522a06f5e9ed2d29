#pragma once

#include "engine/Ui.h"

struct QualifyingSmallLevel;

// A level's two pictures and its name.
class GradeBadge : public ui::Panel {
public:
    using Panel::Panel;
    void Show(const QualifyingSmallLevel& level);

    ui::Text txLv{this, "txLv"};

private:
    ui::Image iconBigLv{this, "iconBigLv"};
    ui::Image iconSmallLv{this, "iconSmallLv"};
};

// The points gained within a level: on a bar or, at the open-ended top, as a figure.
class GradeProgress : public ui::Panel {
public:
    using Panel::Panel;
    void Show(const QualifyingSmallLevel& level, double pointsAboveDoor);
    Routine Count(const QualifyingSmallLevel* level, int from, int to, float seconds);

private:
    ui::Gauge bar{this, "bar"};
    ui::Text txValue{&bar, "txValue"};
    ui::Text txTopPoints{this, "txTopPoints"};
};
