#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The distance between two date-times.
struct TimeSpan {
    double TotalSeconds() const { return static_cast<double>(milliseconds) / 1000; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalMinutes() / 60; }
    // Whole days, cut towards zero.
    int Days() const { return static_cast<int>(milliseconds / 86'400'000); }

    std::int64_t milliseconds = 0;
};

// A date and a time of day, in no particular zone, from the year 1 to 9999. The default is the earliest.
class DateTime {
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime MinValue() { return {}; }
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);

    // The device's clock: in UTC, in UTC+8 (where the game's days are counted), and in the device's own zone.
    static DateTime UtcNow();
    static DateTime Utc8Now() { return UtcNow().AddHours(8); }
    static DateTime LocalNow();

    // Reads "2019/6/15", "2019-06-15 08:30:00" and "5/23/1949 0:00:00 AM".
    static std::optional<DateTime> Parse(std::string_view text);
    // "2019/6/15 8:30:00" and "2019/6/15".
    std::string ToString() const;
    std::string ToShortDateString() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return SecondOfDay() / 3600; }
    int Minute() const { return SecondOfDay() / 60 % 60; }
    int Second() const { return SecondOfDay() % 60; }
    // 0 is Sunday.
    int DayOfWeek() const;
    // Midnight of the same date.
    DateTime Date() const;
    std::int64_t UnixMilliseconds() const { return milliseconds_; }

    DateTime AddSeconds(double seconds) const;
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
    DateTime AddDays(double days) const { return AddHours(days * 24); }
    TimeSpan operator-(const DateTime& earlier) const { return {milliseconds_ - earlier.milliseconds_}; }
    auto operator<=>(const DateTime&) const = default;

private:
    static constexpr std::int64_t kEarliest = -62'135'596'800'000;
    static constexpr std::int64_t kLatest = 253'402'300'799'999;

    int SecondOfDay() const;

    std::int64_t milliseconds_ = kEarliest;
};
