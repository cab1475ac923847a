#pragma once
#include "framework/RecordFields.h"

#include "engine/core/DateTime.h"

// A calendar date as the player record and the older theme record keep it.
// month 1-12, day 1-31, weekDay Sunday 0 to Saturday 6; all 0 in an empty one.
#define DATE_FIELDS(X) \
    X(int, year, 0)    \
    X(int, month, 0)   \
    X(int, day, 0)     \
    X(int, weekDay, 0)

struct Date {
    SPIDER_RECORD(DATE_FIELDS)

    Date() = default;
    // weekDay stays 0.
    Date(int year, int month, int day);
    explicit Date(const engine::DateTime& dateTime);

    // -1 when this date is earlier than `obj`, 1 when later, 0 when the same
    // day; weekDay is not compared.
    int CompareTo(const Date& obj) const;
};
