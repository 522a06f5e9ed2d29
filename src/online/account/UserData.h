#pragma once

#include <cstdint>
#include <string>

#include "engine/DateTime.h"

// An account's cloud record: a copy of the profile, and what the account panel shows of it.
struct UserData {
    // The current profile, under a new change token.
    static UserData FromProfile(std::string accountName, std::string guestId);
    // Throws when the text is no such record.
    static UserData FromJson(const std::string& text);
    std::string ToJson() const;

    // Whether the profile and the collection in it can be read.
    bool IsPlayable() const;
    // When it was uploaded, in this device's zone.
    DateTime LocalTime() const;

    std::string fbName;  // the account's display name
    std::string uid;     // the guest id
    std::string udata;   // the profile and…
    std::string hdata;   // …the heirloom collection, as they are stored
    std::string userName;
    std::int64_t binaryTime = 0;  // 100 ns ticks since the year 1 in UTC, with the top bit set
    double diamond = 0;
    double talentPoint = 0;
    double tickCount = 0;  // skip tickets
    std::string register_time = "2019/6/15";
    double totalPay = 0;
    std::string codeToken;  // new at every upload, so a device can tell that another has written since
};
