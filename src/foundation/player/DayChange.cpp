/*
 * Tells whether the daily refresh is due, from the calendar days between two times and the hour of
 * each.
 */
#include "foundation/player/DayChange.h"

#include "foundation/player/GameDataController.h"

DayChange DayChange::Between(DateTime lastRefresh, DateTime now) {
    const int days = (now.Date() - lastRefresh.Date()).Days();
    const bool dayHasBegun = now.Hour() >= GameDataController::RefreshTimeHour;
    const bool refreshedBeforeDawn = lastRefresh.Hour() < GameDataController::RefreshTimeHour;
    // Refreshed at 23:00, the next is due at 05:00 the following day, not at 04:00.
    return {days, days > 1 || (dayHasBegun && (days == 1 || (days == 0 && refreshedBeforeDawn)))};
}
