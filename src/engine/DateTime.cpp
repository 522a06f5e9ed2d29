/*
 * Keeps a moment as milliseconds from the Unix epoch and turns it into calendar parts and text,
 * and back. The parts are worked out anew at each call from the day in which the count falls.
 * Clock readings and sums pass through `FromUnixMilliseconds`, which holds them within the class's
 * limits. Local time is the same count shifted by the offset, so a value does not know its zone
 * and the two kinds must not be mixed.
 */
#include "engine/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "engine/Numbers.h"
#include "engine/Runtime.h"
#include "engine/Utf8.h"

namespace {

namespace chrono = std::chrono;

chrono::sys_days DayOf(std::int64_t milliseconds) {
    // Rounds down, not towards zero: a millisecond before the epoch belongs to the day before it.
    return chrono::floor<chrono::days>(chrono::sys_time<chrono::milliseconds>(chrono::milliseconds(milliseconds)));
}

std::int64_t MillisecondsOf(chrono::sys_days day) {
    return chrono::milliseconds(day.time_since_epoch()).count();
}

chrono::year_month_day CalendarDate(int year, int month, int day) {
    return chrono::year(year) / month / day;
}

// Two or three numbers from 0 to 9999 between separators; a missing third is 0.
std::optional<std::array<int, 3>> ReadTriple(std::string_view text, std::string_view separator) {
    const auto pieces = utf8::Split(text, separator);
    if (pieces.size() < 2 || pieces.size() > 3) return std::nullopt;
    std::array<int, 3> numbers{};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // A piece that is not a number becomes -1, so the range check below refuses it too.
        numbers[i] = Parse<int>(pieces[i]).value_or(-1);
        if (numbers[i] < 0 || numbers[i] > 9999) return std::nullopt;
    }
    return numbers;
}

}  // namespace

// Takes the parts unchecked, so the caller must pass a real date. 1:02:03 adds 3723 seconds, or
// 3723000 milliseconds.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : milliseconds_(MillisecondsOf(CalendarDate(year, month, day)) + (hour * 3600 + minute * 60 + second) * 1000LL) {}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    DateTime time;
    time.milliseconds_ = std::clamp(milliseconds, kEarliest, kLatest);
    return time;
}

DateTime DateTime::UtcNow() {
    return FromUnixMilliseconds(engine::Runtime::Current().Platform().clock.UnixMilliseconds());
}

DateTime DateTime::LocalNow() {
    return UtcNow().AddSeconds(engine::Runtime::Current().Platform().clock.LocalOffsetSeconds());
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const auto words = utf8::Split(utf8::Trim(text), " ");
    // Dashes are turned into slashes, so both ways of writing a date are read alike.
    const auto date = ReadTriple(utf8::Replace(words[0], "-", "/"), "/");
    // A date without a time means midnight.
    const auto time = ReadTriple(words.size() > 1 ? words[1] : "0:0", ":");
    if (!date || !time || words.size() > 3) return std::nullopt;

    // A separator beyond the second place follows a number of three or more digits, which must be
    // the year: 2024/3/5 has it at 4, 3/5/2024 at 1. The latter is read as month, day, year. A
    // missing third number is 0 and so fails as year or day below.
    const bool yearFirst = words[0].find_first_of("/-") > 2;
    const auto [year, month, day] = yearFirst ? *date : std::array{(*date)[2], (*date)[0], (*date)[1]};
    auto [hour, minute, second] = *time;
    if (words.size() == 3) {
        if (hour > 12 || (words[2] != "AM" && words[2] != "PM")) return std::nullopt;
        // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13.
        hour = hour % 12 + (words[2] == "PM" ? 12 : 0);
    }
    // The plain limits come before the chrono date is built, because its month and day types
    // cannot be relied on to keep numbers above 255. `ok()` then refuses days that the month
    // lacks, such as 31 April.
    if (year < 1 || month > 12 || day > 31 || !CalendarDate(year, month, day).ok()) return std::nullopt;
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

std::string DateTime::ToString() const {
    return fmt::format("{} {}:{:02}:{:02}", ToShortDateString(), Hour(), Minute(), Second());
}
std::string DateTime::ToShortDateString() const {
    return fmt::format("{:04}/{}/{}", Year(), Month(), Day());
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(milliseconds_)).year());
}
int DateTime::Month() const {
    return static_cast<int>(unsigned{chrono::year_month_day(DayOf(milliseconds_)).month()});
}
int DateTime::Day() const {
    return static_cast<int>(unsigned{chrono::year_month_day(DayOf(milliseconds_)).day()});
}
int DateTime::DayOfWeek() const {
    // Sunday is 0 and Saturday 6.
    return static_cast<int>(chrono::weekday(DayOf(milliseconds_)).c_encoding());
}
int DateTime::SecondOfDay() const {
    // Counted from the start of the same day, with the fraction of a second dropped.
    return static_cast<int>((*this - Date()).milliseconds / 1000);
}
DateTime DateTime::Date() const {
    return FromUnixMilliseconds(MillisecondsOf(DayOf(milliseconds_)));
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Takes fractions and negative numbers: 1.5 adds 1500 milliseconds. A sum past the limits
    // stops at the limit.
    return FromUnixMilliseconds(RoundToLong(static_cast<double>(milliseconds_) + seconds * 1000));
}
