/*
 * Checks the text helpers with fixed inputs: number formatting, rounding and parsing, UTF-8
 * cutting and repair, and dates.
 */
#include <gtest/gtest.h>

#include "engine/DateTime.h"
#include "engine/Format.h"
#include "engine/Numbers.h"
#include "engine/Utf8.h"

TEST(Format, WritesNumbersInEveryStyle) {
    // Halves round away from zero here, so 0.5 becomes 1 and 2.25 becomes 2.3. A result that
    // rounds to zero loses its minus sign, as with -0.4.
    const struct {
        FormatArg number;
        const char* style;
        const char* text;
    } cases[] = {
        {0.0, "", "0"},
        {-0.0, "", "0"},
        {0.1 + 0.2, "", "0.3"},
        {0.1f, "", "0.1"},
        {1200, "", "1200"},
        {999999999999999.0, "", "999999999999999"},
        {1e15, "", "1E+15"},
        {1.5e20, "", "1.5E+20"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {INT64_MIN, "", "-9223372036854775808"},
        {1234567.5, "N0", "1,234,568"},
        {-999.95, "N1", "-1,000.0"},
        {-0.4, "N0", "0"},
        {0.5, "F0", "1"},
        {0.04, "F1", "0.0"},
        {0.005, "F1", "0.0"},
        {2.25, "F1", "2.3"},
        {7, "00", "07"},
        {123, "00", "123"},
        {1.5, "0.##", "1.5"},
        {12.5, "#,##0.000", "12.500"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToText(c.number, c.style), c.text);
}

TEST(Format, FillsOnlyTheFieldsItHasArgumentsFor) {
    // Inserted text is not scanned again, so the argument "{0}" stays as it is.
    EXPECT_EQ(Format("{1}:{0:00} {2} {x} }{", 5, "{0}"), "{0}:05 {2} {x} }{");
}

TEST(Numbers, RoundHalfToEvenAndSaturate) {
    // Unlike the formatting above, halves go to the even neighbour. Values out of range stop at
    // the type's limit, and NaN becomes 0.
    EXPECT_EQ(RoundToInt(4.5), 4);
    EXPECT_EQ(RoundToInt(7.5), 8);
    EXPECT_EQ(TruncateToInt(1e30), INT32_MAX);
    EXPECT_EQ(RoundToLong(-1e30), INT64_MIN);
    EXPECT_EQ(FloorToInt(NAN), 0);
    EXPECT_EQ(Parse<int>(" +12 "), 12);
    for (const char* bad : {"", "1.5", "12x", "99999999999", "+-1"}) EXPECT_FALSE(Parse<int>(bad)) << bad;
}

TEST(Utf8, CutsByCodePointsAndRepairsStrayBytes) {
    EXPECT_EQ(utf8::Substring("春a秋賬", 1, 2), "a秋");
    EXPECT_EQ(utf8::Trim("\u3000 春 秋\n"), "春 秋");
    EXPECT_EQ(utf8::Encode(U'賬'), "賬");
    // The two bytes begin a three-byte character that is cut off, and each of them gets its own
    // replacement mark.
    EXPECT_EQ(utf8::Repair("a\xE6\x98"), "a\ufffd\ufffd");
}

TEST(DateTime, ReadsWhatItWritesAndTheBuiltInForms) {
    const DateTime time(2024, 2, 29, 23, 5, 9);
    EXPECT_EQ(DateTime::Parse(time.ToString()), time);
    EXPECT_EQ(DateTime::Parse(DateTime::MinValue().ToString()), DateTime::MinValue());
    EXPECT_EQ(DateTime::Parse("2019/6/15"), DateTime(2019, 6, 15));
    EXPECT_EQ(DateTime::Parse("5/23/1949 0:00:00 AM"), DateTime(1949, 5, 23));
    EXPECT_EQ(DateTime::Parse("5/23/1949 1:30:00 PM")->Hour(), 13);
    // Sunday counts as 0, so 4 is Thursday.
    EXPECT_EQ(time.DayOfWeek(), 4);
    for (const char* bad : {"", "2023/2/29", "2019/6", "2019/6/15 24:00:00", "soon"})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
}
