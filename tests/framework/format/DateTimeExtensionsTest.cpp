/*
 * Pins down the date helpers with tables of fixed dates: text stamps, the first day of a week and
 * a running week number. Each row is independent and needs no fixture. Failed week checks print
 * the ticks of the day to identify the row.
 */
#include "framework/DateTimeExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::DateTime;
using Tarnwick::Extensions::DateTimeExtensions;

// Fields are padded to at least two digits and never cut: year 5 gives "05", 7 ms gives "07" and
// 123 ms stays "123".
TEST(DateTimeExtensionsTest, Stamps) {
    struct Case {
        DateTime value;
        std::string shortDate, longDate, longHour;
    };
    const std::vector<Case> cases = {
        {DateTime(2024, 3, 5, 13, 5, 9, 7), "2024-03-05", "2024-03-05 13:05:09", "13-05-09-07"},
        {DateTime(2019, 12, 31, 23, 59, 59, 123), "2019-12-31", "2019-12-31 23:59:59", "23-59-59-123"},
        {DateTime(5, 1, 2), "05-01-02", "05-01-02 00:00:00", "00-00-00-00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateTimeExtensions::ToShortDateString2(c.value), c.shortDate);
        EXPECT_EQ(DateTimeExtensions::ToLongDateString2(c.value), c.longDate);
        EXPECT_EQ(DateTimeExtensions::ToLongHourString(c.value), c.longHour);
    }
}

// The time of day is dropped. A Sunday closes the week that began six days earlier, so 3 March
// gives Monday 26 February; the Sunday start is the day before that Monday, 25 February.
TEST(DateTimeExtensionsTest, WeekStarts) {
    struct Case {
        DateTime day, monday, sunday;
    };
    // The week of Monday 4 March 2024, each day at some time of day.
    const std::vector<Case> cases = {
        {DateTime(2024, 3, 3, 9), DateTime(2024, 2, 26), DateTime(2024, 2, 25)},   // Sunday
        {DateTime(2024, 3, 4, 0), DateTime(2024, 3, 4), DateTime(2024, 3, 3)},     // Monday
        {DateTime(2024, 3, 5, 23, 59), DateTime(2024, 3, 4), DateTime(2024, 3, 3)},
        {DateTime(2024, 3, 9, 12), DateTime(2024, 3, 4), DateTime(2024, 3, 3)},    // Saturday
        {DateTime(2024, 3, 10, 1), DateTime(2024, 3, 4), DateTime(2024, 3, 3)},    // Sunday
        {DateTime(2024, 1, 1, 8), DateTime(2024, 1, 1), DateTime(2023, 12, 31)},   // across the year
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateTimeExtensions::WeekStartMonday(c.day), c.monday) << c.day.ticks();
        EXPECT_EQ(DateTimeExtensions::WeekStartSunday(c.day), c.sunday) << c.day.ticks();
    }
}

// Numbers change on Mondays. Number 1 runs from 30 December 2019 through 12 January 2020, two
// calendar weeks; from 13 January, number 2, each Monday adds one. The Monday of 5 March 2024 lies
// 1512 days later: 1512 / 7 = 216, and 216 + 2 = 218.
TEST(DateTimeExtensionsTest, WeekNumber) {
    struct Case {
        DateTime day;
        int week;
    };
    const std::vector<Case> cases = {
        {DateTime(2019, 12, 22, 23), -1},  // weeks before the count go on below 0
        {DateTime(2019, 12, 23), 0},
        {DateTime(2019, 12, 29, 23, 59), 0},
        {DateTime(2019, 12, 30), 1},
        {DateTime(2020, 1, 3), 1},
        {DateTime(2020, 1, 12, 23, 59, 59), 1},
        {DateTime(2020, 1, 13), 2},
        {DateTime(2020, 1, 19), 2},
        {DateTime(2020, 1, 20), 3},
        {DateTime(2024, 3, 5), 218},
    };
    for (const auto& c : cases) EXPECT_EQ(DateTimeExtensions::WeekNumber(c.day), c.week) << c.day.ticks();
}

}  // namespace
