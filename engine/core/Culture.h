#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The formatting facts of one culture. Number patterns use 'n' for the number,
// '-' for the negative sign and '%' for the percent symbol; anything else is
// copied as it stands. Date and time patterns are custom date-time patterns
// (DateTimeFormat.h). The defaults are the invariant culture's.
struct Culture {
    std::string name;                    // "" for the invariant culture
    std::string groupSeparator = ",";
    std::string decimalSeparator = ".";
    // Digits per group from the decimal point outwards; the last size repeats,
    // and a last size of 0 leaves the remaining digits ungrouped.
    std::vector<int> groupSizes = {3};
    std::string negativeSign = "-";
    std::string numberNegativePattern = "-n";
    std::string percentSymbol = "%";
    std::string percentPositivePattern = "n %";
    std::string percentNegativePattern = "-n %";

    std::array<std::string, 12> monthNames = {"January", "February", "March",     "April",   "May",      "June",
                                              "July",    "August",   "September", "October", "November", "December"};
    std::array<std::string, 12> abbreviatedMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Sunday first.
    std::array<std::string, 7> dayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    std::array<std::string, 7> abbreviatedDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::string amDesignator = "AM";
    std::string pmDesignator = "PM";
    std::string shortDatePattern = "MM/dd/yyyy";
    std::string shortTimePattern = "HH:mm";
    std::string longTimePattern = "HH:mm:ss";

    static const Culture& Invariant();

    // The built-in cultures, "en-US" first; more are added in CultureTable.cpp.
    static std::span<const Culture> BuiltIn();
    // The built-in culture of that name (case ignored, as "en-us"); "" is the
    // invariant culture. Any other name gives the invariant culture and a log line.
    static const Culture& Get(std::string_view name);

    // A copy, so that another thread may switch cultures meanwhile.
    static Culture Current();
    static void SetCurrent(const Culture& culture);
};

}  // namespace engine
