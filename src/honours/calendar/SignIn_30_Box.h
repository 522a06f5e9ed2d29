#pragma once

#include "honours/calendar/SignIn_30_Item.h"

// One week of the calendar.
class SignIn_30_Box : public ui::Panel {
public:
    using Panel::Panel;

    ui::Text txTitle{this, "txTitle"};
    ui::List<SignIn_30_Item> days{this, "days"};
};
