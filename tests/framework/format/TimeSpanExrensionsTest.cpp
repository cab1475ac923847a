/*
 * Checks how a time span turns into a clock text, a short length or an "ago" text, running tables
 * of spans through one formatter at a time. Many rows sit on either side of the hour and day
 * limits, where the form changes. The last test drops the text table, so a key appears in place of
 * words.
 */
#include "framework/TimeSpanExrensions.h"

#include "EnglishTexts.h"

#include <string>
#include <vector>

namespace {

using engine::TimeSpan;
using Tarnwick::Extensions::TimeSpanExrensions;

struct Case {
    TimeSpan span;
    std::string expected;
};

template <typename F>
void ExpectAll(const std::vector<Case>& cases, F format) {
    for (const auto& c : cases) EXPECT_EQ(format(c.span), c.expected) << "ticks: " << c.span.ticks();
}

using TimeSpanExrensionsTest = spider::testing::EnglishTexts;

// A span below zero, even by one tick, shows 00:00. From one day on, two units remain: days with
// hours, or with minutes when the hours are zero, so 1 day 3:59 reads 1 d 3 h.
TEST_F(TimeSpanExrensionsTest, LongString) {
    ExpectAll({{TimeSpan(0, 0, -1), "00:00"},
               {TimeSpan(-1), "00:00"},
               {TimeSpan(), "00:00"},
               {TimeSpan(0, 0, 59), "00:59"},
               {TimeSpan(0, 59, 59), "59:59"},
               {TimeSpan(1, 2, 3), "01:02:03"},
               {TimeSpan(23, 59, 59), "23:59:59"},
               {TimeSpan(1, 0, 5, 0), "1 d 5 min"},
               {TimeSpan(1, 3, 59, 0), "1 d 3 h"},
               {TimeSpan(10, 0, 0, 0), "10 d 0 min"}},
              TimeSpanExrensions::ToLongString);
}

TEST_F(TimeSpanExrensionsTest, ShortString) {
    ExpectAll({{TimeSpan(0, 0, -1), "00:00"},
               {TimeSpan(0, 0, 30), "00:30"},
               {TimeSpan(0, 59, 59), "59:59"},
               {TimeSpan(5, 30, 0), "5 h"},
               {TimeSpan(1, 0, 0, 0), "1 day"},
               {TimeSpan(1, 23, 0, 0), "1 day"},
               {TimeSpan(2, 0, 0, 0), "2 days"},
               {TimeSpan(40, 5, 0, 0), "40 days"}},
              TimeSpanExrensions::ToShortString);
}

// Units are cut, not rounded: one tick short of a day is still 23 hours. Below a minute, negative
// spans included, the text of the given key is shown.
TEST_F(TimeSpanExrensionsTest, AgoCountsWholeUnits) {
    const auto ago = [](TimeSpan span) { return TimeSpanExrensions::ToAgo(span, "button_ok"); };
    ExpectAll({{TimeSpan(0, 0, 59), "OK"},
               {TimeSpan(0, -5, 0), "OK"},
               {TimeSpan(0, 1, 0), "1 minutes ago"},
               {TimeSpan(0, 59, 59), "59 minutes ago"},
               {TimeSpan(1, 1, 0), "1 hours ago"},
               {TimeSpan(23, 59, 59), "23 hours ago"},
               {TimeSpan(TimeSpan::TicksPerDay - 1), "23 hours ago"},
               {TimeSpan(1, 0, 0, 0), "1 days ago"},
               {TimeSpan(400, 23, 0, 0), "400 days ago"}},
              ago);
    EXPECT_EQ(TimeSpanExrensions::ToAgo(TimeSpan(0, 0, 1), "no_such_key"), "no_such_key");
}

TEST_F(TimeSpanExrensionsTest, KeysShowWhileNoTableIsThere) {
    DropTable();
    EXPECT_EQ(TimeSpanExrensions::ToLongString(TimeSpan(1, 0, 5, 0)), "numbers_day_minutes");
    // Below a day the text is digits alone and needs no table.
    EXPECT_EQ(TimeSpanExrensions::ToLongString(TimeSpan(0, 1, 5)), "01:05");
}

}  // namespace
