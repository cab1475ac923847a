/*
 * Checks the rules that Date and GameData apply to values in memory: comparing days, deciding when
 * enough days or wins have passed, and counting per day. Each test builds its own records and sets
 * the fields directly, with no store behind them. Several operations change the record they are
 * asked about, so the order of calls inside a test matters. Dates are held through shared
 * pointers, and for the daily counters it counts which object is held, not just its value.
 */
#include "framework/GameData.h"

#include "engine/core/Guid.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

namespace {

TEST(Date, CompareToLooksAtTheDayOnly) {
    struct Case {
        Date a, b;
        int expected;
    };
    // The weekday is set apart from 0, which the three-number constructor leaves, so the 0
    // expected below proves that it plays no part.
    Date sameDayOtherWeekDay(2024, 3, 5);
    sameDayOtherWeekDay.weekDay = 6;
    // The year decides before the month and the month before the day: March 2024 is later than
    // December 2023, and 29 February is earlier than 1 March.
    const Case cases[] = {
        {Date(2024, 3, 5), sameDayOtherWeekDay, 0},
        {Date(2024, 3, 5), Date(2023, 12, 31), 1},
        {Date(2023, 12, 31), Date(2024, 1, 1), -1},
        {Date(2024, 2, 29), Date(2024, 3, 1), -1},
        {Date(2024, 3, 6), Date(2024, 3, 5), 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.CompareTo(c.b), c.expected) << c.a.year << "-" << c.a.month << "-" << c.a.day;
    }
}

TEST(Date, FromADateTimeTakesItsWeekDay) {
    const Date date(engine::DateTime(2024, 3, 5, 23, 59));
    EXPECT_EQ(date.year, 2024);
    EXPECT_EQ(date.month, 3);
    EXPECT_EQ(date.day, 5);
    EXPECT_EQ(date.weekDay, 2) << "a Tuesday";
    // Built from three numbers, a date gets no weekday worked out: 5 March 2024 is a Tuesday, yet
    // the field stays 0.
    EXPECT_EQ(Date(2024, 3, 5).weekDay, 0);
}

TEST(GameDataOperations, CompareValueIsTrueOnceTheDaysApartReachTheNumber) {
    struct Case {
        Date date1, date2;
        int number;
        bool expected;
    };
    // Within one month the days are subtracted, 8 - 5 = 3. From one month to the next, the length
    // of the earlier month is added first. For 31 December against 1 January a number of 3 passes,
    // so a count of days is not what decides there.
    const Case cases[] = {
        {Date(2024, 3, 2), Date(2024, 2, 28), 3, true},   // 2 + 29 - 28 = 3, a leap February
        {Date(2024, 3, 2), Date(2024, 2, 28), 4, false},
        {Date(2023, 3, 2), Date(2023, 2, 28), 3, false},  // 2 + 28 - 28 = 2
        {Date(2024, 3, 8), Date(2024, 3, 5), 3, true},
        {Date(2024, 3, 7), Date(2024, 3, 5), 3, false},
        {Date(2024, 5, 1), Date(2024, 3, 30), 3, true},   // months more than one apart
        {Date(2024, 1, 1), Date(2023, 12, 31), 3, true},  // years differ
        {Date(2024, 3, 1), Date(2024, 4, 30), 3, false},  // date1 earlier: the month before
        {Date(2024, 3, 5), Date(2024, 3, 5), 0, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameData::CompareValue(c.date1, c.date2, c.number), c.expected)
            << c.date1.month << "/" << c.date1.day << " vs " << c.date2.month << "/" << c.date2.day << " n " << c.number;
    }
    EXPECT_EQ(GameData::MonthDays(Date(2024, 2, 1)), 29);
    // 1900 divides by 4 and by 100 but not by 400, so it is no leap year.
    EXPECT_EQ(GameData::MonthDays(Date(1900, 2, 1)), 28);
    EXPECT_EQ(GameData::MonthDays(Date()), 0) << "a zero date has no month; no failure";
}

TEST(GameDataOperations, RateDaysEnoughNeedsTheDateAndNotTheRatingTime) {
    GameData data;
    // Without a current date the answer is no. With one but no rating time it is yes, as nothing
    // holds it back. With both, three days are needed: the 6th to the 8th is two, the 5th to the
    // 8th is three.
    EXPECT_FALSE(data.RateDaysEnough());
    data.dateTime = std::make_shared<Date>(2024, 3, 8);
    EXPECT_TRUE(data.RateDaysEnough());
    data.RateTime = std::make_shared<Date>(2024, 3, 6);
    EXPECT_FALSE(data.RateDaysEnough());
    data.RateTime = std::make_shared<Date>(2024, 3, 5);
    EXPECT_TRUE(data.RateDaysEnough());
    // The dates stay at the pair that passed, so the step from 3 to 4 successes alone turns the
    // answer.
    data.SuccessNumber = 3;
    EXPECT_FALSE(data.HadRateReady());
    data.SuccessNumber = 4;
    EXPECT_TRUE(data.HadRateReady());
}

TEST(GameDataOperations, JudgeAd) {
    struct Case {
        bool firstWin;
        float adTime;
        int adNumber;
        bool result;
        bool reset;
    };
    // After a first win either limit is enough: 30 seconds with no count, or a count of 5 with no
    // time. The first row is just short of both. Without a first win the answer is no even at 40
    // and 9, and the counters are cleared all the same; they are kept only while the limits are
    // still ahead.
    const Case cases[] = {
        {true, 29.9f, 4, false, false}, {true, 30.0f, 0, true, true}, {true, 0.0f, 5, true, true},
        {false, 0.0f, 0, false, true},  {false, 40.0f, 9, false, true},
    };
    for (const auto& c : cases) {
        GameData data;
        data.firstWin = c.firstWin;
        data.AdTime = c.adTime;
        data.AdNumber = c.adNumber;
        EXPECT_EQ(data.JudgeAd(), c.result) << c.firstWin << " " << c.adTime << " " << c.adNumber;
        EXPECT_EQ(data.AdNumber == 0 && data.AdTime == 0.0f, c.reset) << c.firstWin << " " << c.adTime << " " << c.adNumber;
    }
}

// The counters follow the very record held in currentDate: an equal date
// read back from stored text is another record and starts them again.
TEST(GameDataOperations, GetTodayDateCountsPerCurrentDateRecord) {
    GameData data;
    EXPECT_EQ(data.GetTodayDate(true), 0) << "no current date";
    data.currentDate = std::make_shared<Date>(2024, 3, 5);
    data.TodayDate = std::make_shared<Date>(2024, 3, 5);
    // A leftover count shows the restart: the two dates are equal but are separate objects, so the
    // next win gives 1, not 8.
    data.TodayWinCount = 7;
    EXPECT_EQ(data.GetTodayDate(true), 1);
    // This compares the pointers. From here on both fields share one record, which is why the next
    // call goes on to 2.
    EXPECT_EQ(data.TodayDate, data.currentDate);
    EXPECT_EQ(data.GetTodayDate(true), 2);
    // Failures have a counter of their own, started again along with the wins, so this gives 1 and
    // leaves the win count at 2.
    EXPECT_EQ(data.GetTodayDate(false), 1);
    EXPECT_EQ(data.GetTodayDate(false), 2);
    EXPECT_EQ(data.TodayWinCount, 2);

    auto reread = GameData::LoadString(data.ToJsonText());
    ASSERT_TRUE(reread);
    // Reading the text makes one object for each of the two dates, so the count starts again at 1
    // instead of going on to 3.
    EXPECT_EQ(reread->GetTodayDate(true), 1);
}

TEST(GameDataOperations, PlayerIdIsMadeOnceAsAGuid) {
    engine::Random::Global().Seed(7);
    GameData data;
    const std::string id = data.GetPlayerId();
    EXPECT_TRUE(engine::Guid::IsValid(id)) << id;
    // 32 hexadecimal digits and four hyphens.
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(id.find_first_of("ABCDEF"), std::string::npos) << "lower case";
    // The id is kept in the record, so asking again must not make another.
    EXPECT_EQ(data.GetPlayerId(), id);
    data.nextType = GameType::Simple;
    data.gameType = GameType::Hard;
    data.ChangeType();
    EXPECT_EQ(data.nextType, GameType::Hard);
}

}  // namespace
