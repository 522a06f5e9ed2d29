/*
 * Works out what is left of a wait from the stored seconds and the time of storing.
 */
#include "shop/ads/VideoCooldown.h"

#include <algorithm>
#include <cmath>

#include "engine/DateTime.h"
#include "engine/PlayerPrefs.h"

float VideoCooldown::Left() const {
    const DateTime now = DateTime::Utc8Now();
    const DateTime record = DateTime::Parse(PlayerPrefs::GetString(timeKey)).value_or(now);
    // Whole seconds, as the record holds no less.
    const double passed = std::floor((now - record).TotalSeconds());
    // With 30 stored and 12.7 seconds gone, 18 are left. A missing or unreadable time counts as
    // now, and a clock set back takes nothing off.
    return PlayerPrefs::GetFloat(secondsKey) - static_cast<float>(std::max(passed, 0.0));
}

void VideoCooldown::Store(float seconds) const {
    PlayerPrefs::SetFloat(secondsKey, std::max(seconds, 0.0f));
    PlayerPrefs::SetString(timeKey, DateTime::Utc8Now().ToString());
    PlayerPrefs::Save();
}
