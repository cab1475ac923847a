#include "framework/DateTimeExtensions.h"

#include "engine/core/Format.h"

namespace Tarnwick::Extensions {

std::string DateTimeExtensions::ToShortDateString2(const engine::DateTime& value) {
    return engine::Format("{0:D2}-{1:D2}-{2:D2}", value.year(), value.month(), value.day());
}

std::string DateTimeExtensions::ToLongDateString2(const engine::DateTime& value) {
    return engine::Format("{0:D2}-{1:D2}-{2:D2} {3:D2}:{4:D2}:{5:D2}", value.year(), value.month(), value.day(),
                          value.hour(), value.minute(), value.second());
}

std::string DateTimeExtensions::ToLongHourString(const engine::DateTime& value) {
    return engine::Format("{0:D2}-{1:D2}-{2:D2}-{3:D2}", value.hour(), value.minute(), value.second(),
                          value.millisecond());
}

engine::DateTime DateTimeExtensions::WeekStartMonday(const engine::DateTime& value) {
    // dayOfWeek counts from Sunday 0; days since Monday.
    const int back = (value.dayOfWeek() + 6) % 7;
    return value.date().AddDays(-back);
}

engine::DateTime DateTimeExtensions::WeekStartSunday(const engine::DateTime& value) {
    const int back = value.dayOfWeek() == 0 ? 7 : value.dayOfWeek();
    return value.date().AddDays(-back);
}

int DateTimeExtensions::WeekNumber(const engine::DateTime& value) {
    // Whole days from the count's start (a Friday) to the week's Monday; the
    // division truncates toward zero, so the first week runs two weeks.
    const int days = (WeekStartMonday(value) - engine::DateTime(2020, 1, 3)).days();
    return (days - 1) / 7 + 1;
}

}  // namespace Tarnwick::Extensions
