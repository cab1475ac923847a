/*
 * Builds calendar dates and orders them by the first field that differs, from year to day:
 * 2023-12-31 against 2024-01-01 gives -1 on the year alone.
 */
#include "framework/Date.h"

Date::Date(int year, int month, int day) : year(year), month(month), day(day) {}

Date::Date(const engine::DateTime& dateTime)
    : year(dateTime.year()), month(dateTime.month()), day(dateTime.day()), weekDay(dateTime.dayOfWeek()) {}

int Date::CompareTo(const Date& obj) const {
    if (year != obj.year) return year < obj.year ? -1 : 1;
    if (month != obj.month) return month < obj.month ? -1 : 1;
    if (day != obj.day) return day < obj.day ? -1 : 1;
    return 0;
}
