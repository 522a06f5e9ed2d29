#pragma once

#include "engine/DateTime.h"

// How the calendar has moved since the last daily refresh. Both times are in UTC+8.
struct DayChange {
    static DayChange Between(DateTime lastRefresh, DateTime now);

    int days = 0;  // midnights passed; negative when the clock was set back
    bool isRefreshDue = false;
};
