#pragma once

#include <string>

#include "online/analytics/Track.h"

// An amount of one of the profile's currencies, as missions, honours and the calendar pay it.
struct Payout {
    // Adds it to the profile, saves that and shows the new balance on the main menu.
    void Pay() const;
    // The same, reporting the gain and its reason to the analytics.
    void Pay(std::string_view reason) const;

    std::string GetPicture() const;

    Track::Resource resource;
    double amount;
};
