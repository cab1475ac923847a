/*
 * Tests dates, spans, culture-dependent text and wall clocks, mostly through one table. An entry's
 * lambda computes a line of text, which CaseTable compares with the expected line after putting
 * the entry's time zone, if it names one, in place. Small helpers before the table turn dates,
 * spans and lists into fixed text that does not depend on the current culture. A second table
 * covers parsing, and the last test covers replacing the current clock. TZ and the current clock
 * are shared by the whole process, so scope objects put both back.
 */
#include "engine/core/Culture.h"
#include "engine/core/DateTime.h"
#include "engine/core/DateTimeFormat.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/TimeSpan.h"
#include "engine/core/WallClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

// Puts TZ in place for its lifetime, then the one before (or none).
class ScopedZone {
public:
    // A null zone changes nothing by itself; the destructor still puts back what was found here.
    explicit ScopedZone(const char* zone) {
        // Copied into a string, because setenv may change or free the text that getenv points to.
        if (const char* was = std::getenv("TZ")) was_ = was;
        if (zone) setenv("TZ", zone, 1);
        // The C library keeps its own parsed zone, and tzset makes it read TZ again.
        tzset();
    }
    ~ScopedZone() {
        // An unset TZ and an empty one can mean different zones, so a missing value is removed
        // again, not set to empty text.
        if (was_) setenv("TZ", was_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    ScopedZone(const ScopedZone&) = delete;
    ScopedZone& operator=(const ScopedZone&) = delete;

private:
    std::optional<std::string> was_;
};

std::string Text(const DateTime& d) { return FormatDateTime(d, "yyyy-MM-dd HH:mm:ss.fff", Culture::Invariant()); }
std::string Text(const std::optional<DateTime>& d) { return d ? Text(*d) : "none"; }
// Formatting with the invariant culture, whatever the current one is.
template <typename... Args>
std::string Inv(std::string_view format, const Args&... args) {
    return FormatWith(Culture::Invariant(), format, args...);
}

std::string Hours(TimeSpan s) { return Inv("{0:0.##}h", s.totalHours()); }

std::string Join(const std::vector<std::string>& parts) {
    std::string out;
    // The space goes before a part and only once out has text, so an empty first part leaves no
    // leading blank.
    for (const auto& p : parts) out += (out.empty() ? "" : " ") + p;
    return out;
}

// A clock that follows TZ, set to a UTC instant.
ManualWallClock ZoneClock(const DateTime& utc) {
    ManualWallClock clock(utc);
    // Now() then follows TZ, so a case using this must name its zone or its result depends on the
    // machine.
    clock.UseSystemZone();
    return clock;
}

std::string InCulture(const char* name, std::string_view format, const FormatArg& arg) {
    return FormatList(Culture::Get(name), format, std::span<const FormatArg>(&arg, 1));
}

// Every built-in culture's general forms read back to the value they wrote.
std::string GeneralFormsRoundTrip(const DateTime& value) {
    std::vector<std::string> failures;
    for (const Culture& c : Culture::BuiltIn()) {
        for (const char* pattern : {"G", "g", "d"}) {
            const std::string text = FormatDateTime(value, pattern, c);
            // Compares with what each pattern keeps: "d" only the date, "g" no seconds, "G" both.
            // For 21:07:08, "g" must give 21:07:00. The value passed in must have no milliseconds,
            // since the general forms do not write them.
            const DateTime expected = pattern[0] == 'd'   ? value.date()
                                      : pattern[0] == 'g' ? value.AddSeconds(-value.second())
                                                          : value;
            if (ParseDateTime(text, c) != expected) failures.push_back(c.name + ":" + pattern + ":" + text);
        }
    }
    return failures.empty() ? "all" : Join(failures);
}

struct Case {
    std::string_view what;
    const char* zone;  // TZ for the case, or nullptr for the machine's
    // Run by CaseTable, not while the table is built, so the zone is in place before a clock is
    // asked.
    std::function<std::string()> actual;
    std::string expected;
};

// The hour 13 and the one-digit day and month let 12-hour forms and zero padding show: 13:05
// against 1:05 PM, 05 against 5.
const DateTime kTuesday(2024, 3, 5, 13, 5, 9, 123);

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        // Calendar arithmetic.
        {"ticks count from 0001-01-01", nullptr,
         [] {
             // A tick is 100 ns, so a day is 864,000,000,000 ticks; 2024-03-05 is 738,949 days
             // after 0001-01-01, and 1970-01-01 is 719,162.
             return Inv("{0} {1} {2}", DateTime(2024, 3, 5).ticks(), DateTime(1970, 1, 1).ticks(),
                        DateTime().ticks());
         },
         "638451936000000000 621355968000000000 0"},
        {"a value from ticks", nullptr, [] { return Text(DateTime::FromTicks(638451936000000000 + 10'000)); },
         "2024-03-05 00:00:00.001"},
        {"29 February: leap years", nullptr,
         [] { return Inv("{0} {1} {2} {3}", DateTime::DaysInMonth(2024, 2), DateTime::DaysInMonth(2023, 2),
                            DateTime::DaysInMonth(1900, 2), DateTime::DaysInMonth(2000, 2)); },
         "29 28 28 29"},
        {"29 February: next day, next year, day of year", nullptr,
         [] {
             const DateTime leap(2024, 2, 29, 8, 0, 0);
             // 2025 has no 29 February, so the day drops to the 28th; day 60 is 31 + 29.
             return Join({Text(leap.AddDays(1)), Text(leap.AddYears(1)), std::to_string(leap.dayOfYear())});
         },
         "2024-03-01 08:00:00.000 2025-02-28 08:00:00.000 60"},
        {"31 December to 1 January", nullptr,
         [] {
             const DateTime last(2023, 12, 31, 23, 59, 59, 999);
             const DateTime next = last.AddMilliseconds(1);
             return Join({Text(next), std::to_string(last.dayOfYear()), std::to_string(next.dayOfYear()),
                          std::to_string(DateTime(2024, 12, 31).dayOfYear()), Text(DateTime(2024, 1, 1).AddDays(-1))});
         },
         "2024-01-01 00:00:00.000 365 1 366 2023-12-31 00:00:00.000"},
        {"days of the week, Sunday 0", nullptr,
         [] {
             return Inv("{0} {1} {2} {3} {4} {5}", DateTime(1, 1, 1).dayOfWeek(), DateTime(2019, 12, 30).dayOfWeek(),
                           DateTime(2020, 1, 12).dayOfWeek(), DateTime(2021, 5, 9).dayOfWeek(),
                           DateTime(2024, 2, 29).dayOfWeek(), DateTime(9999, 12, 31).dayOfWeek());
         },
         "1 1 0 0 4 5"},
        {"week starts across the new year", nullptr,
         [] {
             const DateTime day(2020, 1, 1, 15, 0, 0);  // a Wednesday
             // Moves Sunday, 0, to the end of the week: Wednesday gives (3 + 6) % 7 = 2 days back,
             // to 30 December, and a Sunday would go 6 back.
             const DateTime monday = day.date().AddDays(-((day.dayOfWeek() + 6) % 7));
             // Here a Sunday would go back a whole week, not zero days; Wednesday goes back 3, to
             // 29 December.
             const DateTime sunday = day.date().AddDays(-(day.dayOfWeek() == 0 ? 7 : day.dayOfWeek()));
             return Join({Text(monday), Text(sunday), Inv("{0}", (monday - DateTime(2020, 1, 3)).days())});
         },
         "2019-12-30 00:00:00.000 2019-12-29 00:00:00.000 -4"},
        {"AddMonths clamps to the month's end and keeps the time", nullptr,
         [] {
             // The day is cut to the length of the month reached: 31 January gives 29 February in
             // 2024 and 28 February in 2023. Minus 23 months crosses two new years, from November
             // 2024 to December 2022.
             return Join({Text(DateTime(2024, 1, 31, 13, 5, 0).AddMonths(1)), Text(DateTime(2023, 1, 31).AddMonths(1)),
                          Text(DateTime(2024, 3, 31).AddMonths(-1)), Text(DateTime(2024, 8, 31).AddMonths(1)),
                          Text(DateTime(2023, 12, 31).AddMonths(2)), Text(DateTime(2024, 11, 15).AddMonths(-23))});
         },
         "2024-02-29 13:05:00.000 2023-02-28 00:00:00.000 2024-02-29 00:00:00.000 2024-09-30 00:00:00.000 "
         "2024-02-29 00:00:00.000 2022-12-15 00:00:00.000"},
        {"the calendar's ends clamp", nullptr,
         [] {
             // Going past the end gives MaxValue itself: 1 December 9999 plus a month loses its
             // own day and time and becomes the last instant.
             return Join({Text(DateTime::MaxValue().AddDays(1)), Text(DateTime::MinValue().AddSeconds(-1)),
                          Text(DateTime::MinValue().AddMonths(-1)), Text(DateTime(9999, 12, 1).AddMonths(1))});
         },
         "9999-12-31 23:59:59.999 0001-01-01 00:00:00.000 0001-01-01 00:00:00.000 9999-12-31 23:59:59.999"},
        {"parts out of range clamp with a log line", nullptr,
         [] {
             LogCapture log;
             // Day 30 becomes 28 and hour 24 becomes 23, each cut on its own with no carry into
             // the next day; both together log one warning.
             const std::string text = Text(DateTime(2023, 2, 30, 24, 0, 0));
             return text + " " + std::to_string(log.Count(LogLevel::Warning));
         },
         "2023-02-28 23:00:00.000 1"},
        {"Date, TimeOfDay and subtraction", nullptr,
         [] {
             // The gap is minus 4 days 7:05:09.123. The parts carry the sign of the whole, so days
             // is -4 and hours is -7, while totalDays is below -4.
             const TimeSpan gap = DateTime(2024, 3, 1, 6, 0, 0) - kTuesday;
             return Join({Text(kTuesday.date()), Inv("{0}", kTuesday.timeOfDay().totalMilliseconds()),
                          Inv("{0} {1} {2}", gap.days(), gap.hours(), gap.totalDays() < -4)});
         },
         "2024-03-05 00:00:00.000 47109123 -4 -7 True"},
        {"Add with fractions rounds to the millisecond", nullptr,
         [] {
             // 0.0004 s is 0.4 ms and rounds to nothing; 0.0005 s is half a millisecond and rounds
             // up to one.
             return Join({Text(kTuesday.date().AddHours(1.5)), Text(kTuesday.date().AddMinutes(-0.5)),
                          Text(kTuesday.date().AddSeconds(0.0004)), Text(kTuesday.date().AddSeconds(0.0005))});
         },
         "2024-03-05 01:30:00.000 2024-03-04 23:59:30.000 2024-03-05 00:00:00.000 2024-03-05 00:00:00.001"},
        {"span parts and totals, negative spans", nullptr,
         [] {
             const TimeSpan a(1, 2, 3, 4, 5);
             const TimeSpan b = TimeSpan::FromSeconds(-90);
             // The parts of -90 s are -1 minute and -30 seconds. Half milliseconds round away from
             // zero: 2.5 ms becomes 3 ms, or 30000 ticks, and -2.5 ms becomes -30000.
             return Inv("{0} {1} {2} {3} {4} | {5} {6} {7} {8} | {9} {10} {11}", a.days(), a.hours(), a.minutes(),
                           a.seconds(), a.milliseconds(), b.days(), b.minutes(), b.seconds(), b.totalMinutes(),
                           TimeSpan(36, 0, 0).totalDays(), TimeSpan::FromMilliseconds(2.5).ticks(),
                           TimeSpan::FromMilliseconds(-2.5).ticks());
         },
         "1 2 3 4 5 | 0 -1 -30 -1.5 | 1.5 30000 -30000"},

        // Zones: the offset is taken for each instant; midnight ticks stay civil.
        {"Berlin spring forward: offset per instant", "Europe/Berlin",
         [] {
             const SystemWallClock clock;
             // Berlin changes at 01:00 UTC, so these instants are one second apart while the local
             // clock goes from 01:59:59 to 03:00:00.
             const DateTime before(2024, 3, 31, 0, 59, 59);
             const DateTime after(2024, 3, 31, 1, 0, 0);
             return Join({Text(clock.ToLocal(before)), Hours(clock.UtcOffsetAt(before)), Text(clock.ToLocal(after)),
                          Hours(clock.UtcOffsetAt(after))});
         },
         "2024-03-31 01:59:59.000 1h 2024-03-31 03:00:00.000 2h"},
        {"Berlin spring forward: midnights stay 24 h apart", "Europe/Berlin",
         [] {
             ManualWallClock clock = ZoneClock(DateTime(2024, 3, 30, 11, 0, 0));  // noon local
             std::vector<std::string> parts;
             DateTime previous = clock.Now().date();
             for (int i = 0; i < 2; ++i) {
                 // Adds 24 h of real time. 31 March has only 23 h in Berlin, so local noon becomes
                 // 13:00, yet the two dates still subtract to 24 h.
                 clock.Advance(TimeSpan(1, 0, 0, 0));
                 const DateTime today = clock.Now().date();
                 parts.push_back(Hours(today - previous));
                 previous = today;
             }
             parts.push_back(Text(clock.Now()));
             parts.push_back(Inv("{0}", previous.ticks() == DateTime(2024, 4, 1).ticks()));
             return Join(parts);
         },
         "24h 24h 2024-04-01 13:00:00.000 True"},
        {"Berlin: 00:30 local on the change day is that day", "Europe/Berlin",
         [] { return Text(ZoneClock(DateTime(2024, 3, 30, 23, 30, 0)).Now().date()); },
         "2024-03-31 00:00:00.000"},
        {"Berlin: 19:30 reminders on both sides of the autumn change", "Europe/Berlin",
         [] {
             const SystemWallClock clock;
             const DateTime first(2024, 10, 26, 19, 30, 0);
             // AddDays works on the local date and the offset is looked up afterwards: +2 h on the
             // 26th, +1 h on the 27th, so the reminders are 25 h apart in UTC.
             return Join({Text(clock.ToUtc(first)), Text(clock.ToUtc(first.AddDays(1)))});
         },
         "2024-10-26 17:30:00.000 2024-10-27 18:30:00.000"},
        {"New York fall back: an hour twice, the first taken", "America/New_York",
         [] {
             const SystemWallClock clock;
             // Both instants read 01:30 local, at -4 h and then at -5 h; going back from 01:30,
             // ToUtc picks the earlier one, 05:30 UTC.
             const DateTime edt(2024, 11, 3, 5, 30, 0), est(2024, 11, 3, 6, 30, 0);
             return Join({Text(clock.ToLocal(edt)), Hours(clock.UtcOffsetAt(edt)), Text(clock.ToLocal(est)),
                          Hours(clock.UtcOffsetAt(est)), Text(clock.ToUtc(DateTime(2024, 11, 3, 1, 30, 0)))});
         },
         "2024-11-03 01:30:00.000 -4h 2024-11-03 01:30:00.000 -5h 2024-11-03 05:30:00.000"},
        {"New York spring forward: a skipped time maps past the gap", "America/New_York",
         [] {
             const SystemWallClock clock;
             // 02:30 does not exist that night. It is taken at the offset before the change, -5 h,
             // giving 07:30 UTC, which reads back at -4 h as 03:30.
             const DateTime utc = clock.ToUtc(DateTime(2024, 3, 10, 2, 30, 0));
             return Join({Text(utc), Text(clock.ToLocal(utc)), Hours(clock.UtcOffsetAt(DateTime(2024, 7, 1)))});
         },
         "2024-03-10 07:30:00.000 2024-03-10 03:30:00.000 -4h"},
        {"a manual clock starts at 23:59 and jumps days", "Europe/Berlin",
         [] {
             ManualWallClock clock;
             // The fixed offset wins over the Berlin zone of this case: 23:59 less 9 h is 14:59
             // UTC.
             clock.SetFixedOffset(TimeSpan(9, 0, 0));
             clock.SetLocal(DateTime(2024, 12, 31, 23, 59, 0));
             const std::string start = Text(clock.Now()) + " " + Text(clock.UtcNow());
             clock.Advance(TimeSpan(0, 0, 2, 0));
             const std::string midnight = Text(clock.Now().date());
             clock.Advance(TimeSpan(30, 0, 0, 0));
             return Join({start, midnight, Text(clock.Now())});
         },
         "2024-12-31 23:59:00.000 2024-12-31 14:59:00.000 2025-01-01 00:00:00.000 2025-01-31 00:01:00.000"},

        // Cultures.
        {"P2 of 2/3", nullptr,
         [] {
             // Cultures differ in the decimal mark and in what stands before the percent sign:
             // nothing, a no-break space or a plain space. The float must round to the same text
             // as the double.
             return Join({InCulture("en-US", "{0:P2}", 2.0 / 3), InCulture("fr-FR", "{0:P2}", 2.0 / 3),
                          InCulture("en-US", "{0:P2}", 2.0f / 3.0f), InCulture("de-DE", "{0:P2}", -2.0 / 3),
                          InCulture("", "{0:P2}", 2.0 / 3)});
         },
         "66.67% 66,67\u202F% 66.67% -66,67\u00A0% 66.67 %"},
        {"group and decimal marks", nullptr,
         [] {
             // 1234567.25 is exact in binary, so N1 meets a true half and must round it away from
             // zero, to .3.
             return Join({InCulture("en-US", "{0:N1}", 1234567.25), InCulture("fr-FR", "{0:N1}", 1234567.25),
                          InCulture("de-DE", "{0:N1}", 1234567.25), InCulture("ru-RU", "{0:N0}", 1234567),
                          InCulture("ja-JP", "{0:N0}", 1234567)});
         },
         "1,234,567.3 1\u202F234\u202F567,3 1.234.567,3 1\u00A0234\u00A0567 1,234,567"},
        {"lookup by name", nullptr,
         [] {
             LogCapture log;
             const std::string found = Culture::Get("fr-fr").name + " " + Culture::Get("zh-CN").name;
             const std::string invariant = "[" + Culture::Get("").name + "]";
             // Counted before the unknown name is looked up: the empty name gets the invariant
             // culture without a warning, while an unknown one gets a culture with an empty name
             // and a warning that contains the name asked for.
             const int quiet = log.Count(LogLevel::Warning);
             const std::string unknown = "[" + Culture::Get("xx-YY").name + "]";
             return Join({Culture::BuiltIn()[0].name, found, invariant, std::to_string(quiet), unknown,
                          std::to_string(log.Count(LogLevel::Warning)), std::to_string(log.Contains("xx-YY"))});
         },
         "en-US fr-FR zh-CN [] 0 [] 1 1"},

        // Custom and standard patterns through Format.
        {"custom patterns, en-US", nullptr,
         [] {
             std::vector<std::string> out;
             // A single letter alone is a standard form, so {0:d} is the short date 3/5/2024,
             // while {0:%d} is the day number 5. Quotes and the backslash keep text literal. A
             // width of 13 pads the six characters of "Mar 05" with seven spaces on the left.
             for (const char* f : {"{0:MMM dd, yyyy}", "{0:ddd}", "{0:dddd}", "{0:MMM}", "{0:MMMM}", "{0:HH:mm}",
                                   "{0:yyyy-MM-dd}", "{0:dd}", "{0:%d}", "{0:d}", "{0:MM}", "{0:h:mm tt}",
                                   "{0:hh:mm:ss.fff}", "{0:yy}", "{0:'Day' d}", "{0:HH\\:mm}", "{0:ss.FFF}",
                                   "{0:t}", "{0:T}", "{0:s}", "[{0,13:MMM dd}]"})
                 out.push_back(InCulture("en-US", f, kTuesday));
             return Join(out);
         },
         "Mar 05, 2024 Tue Tuesday Mar March 13:05 2024-03-05 05 5 3/5/2024 03 1:05 PM 01:05:09.123 24 Day 5 13:05 "
         "09.123 1:05 PM 1:05:09 PM 2024-03-05T13:05:09 [       Mar 05]"},
        {"default and general forms", nullptr,
         [] {
             return Join({InCulture("en-US", "{0}", kTuesday), InCulture("en-US", "{0:G}", kTuesday),
                          InCulture("", "{0}", kTuesday), InCulture("de-DE", "{0:g}", kTuesday),
                          InCulture("ja-JP", "{0}", kTuesday)});
         },
         "3/5/2024 1:05:09 PM 3/5/2024 1:05:09 PM 03/05/2024 13:05:09 05.03.2024 13:05 2024/03/05 13:05:09"},
        {"midnight, noon and empty fractions", nullptr,
         [] {
             const DateTime midnight(2024, 3, 5), noon(2024, 3, 5, 12, 0, 0);
             // Hour 0 is written as 12 in 12-hour forms. FFF drops trailing zeros, and with no
             // digit left its point too, giving 00, where fff keeps 00.000.
             return Join({InCulture("en-US", "{0:h tt}", midnight), InCulture("en-US", "{0:hh t}", noon),
                          InCulture("en-US", "[{0:ss.FFF}]", midnight), InCulture("en-US", "[{0:ss.fff}]", midnight)});
         },
         "12 AM 12 P [00] [00.000]"},
        {"names in other cultures", nullptr,
         [] {
             const DateTime december(2024, 12, 5);
             return Join({InCulture("fr-FR", "{0:MMM dd, yyyy}", kTuesday), InCulture("fr-FR", "{0:ddd}", kTuesday),
                          InCulture("de-DE", "{0:MMM}", december), InCulture("es-ES", "{0:dddd}", kTuesday),
                          InCulture("pt-BR", "{0:MMMM}", kTuesday), InCulture("it-IT", "{0:ddd}", kTuesday),
                          InCulture("ru-RU", "{0:MMMM}", kTuesday), InCulture("zh-CN", "{0:tt ddd}", kTuesday),
                          InCulture("ja-JP", "{0:ddd tt}", kTuesday)});
         },
         "mars 05, 2024 mar. Dez. martes mar\u00E7o mar \u043C\u0430\u0440\u0442 \u4E0B\u5348 \u5468\u4E8C "
         "\u706B \u5348\u5F8C"},
        {"weekday headers from Sunday 2021-05-09", nullptr,
         [] {
             std::vector<std::string> out;
             for (int i = 0; i < 7; ++i) out.push_back(InCulture("en-US", "{0:ddd}", DateTime(2021, 5, 9).AddDays(i)));
             return Join(out);
         },
         "Sun Mon Tue Wed Thu Fri Sat"},
        {"patterns that do not apply come back unchanged", nullptr,
         [] {
             // A lone Q is no known form, 'open has no closing quote, and eight f's ask for more
             // digits than the seven a tick can fill. Through a format the whole placeholder comes
             // back, braces included; called directly, only the pattern does.
             return Join({InCulture("en-US", "{0:Q}", kTuesday), InCulture("en-US", "{0:'open}", kTuesday),
                          InCulture("en-US", "{0:ffffffff}", kTuesday), FormatDateTime(kTuesday, "Q")});
         },
         "{0:Q} {0:'open} {0:ffffffff} Q"},

        // The stored form and the tolerant parse.
        {"stored form written and read back", nullptr,
         [] {
             // The stored form ends at whole seconds, so the .123 is gone after reading back;
             // fr-FR does not change how it is read.
             const std::string stored = ToStoredText(kTuesday);
             return Join({stored, Text(ParseDateTime(stored, Culture::Get("fr-FR"))),
                          ToStoredText(DateTime(1, 1, 1)), ToStoredText(DateTime::MaxValue())});
         },
         "2024-03-05T13:05:09 2024-03-05 13:05:09.000 0001-01-01T00:00:00 9999-12-31T23:59:59"},
        {"general forms of every built-in culture read back", nullptr,
         [] { return GeneralFormsRoundTrip(DateTime(2024, 12, 31, 21, 7, 8)); }, "all"},
    };
    return cases;
}

struct ParseCase {
    std::string_view text;
    const char* culture;
    std::string expected;
};

// Slashed dates follow the culture's order first: 3/5/2024 is 5 March in en-US, and 05/03/2024 is
// the same day in fr-FR. A date that does not fit that order is read the other way, so 31/12/2024
// still works in en-US, but 2/30/2024 fits neither and fails. Dotted dates put the day first even
// in en-US. Bad days or hours fail here, where the DateTime constructor would clamp them.
const std::vector<ParseCase> kParseCases = {
    {"2024-03-05T13:05:09", "en-US", "2024-03-05 13:05:09.000"},
    {"2024-03-05 13:05:09", "en-US", "2024-03-05 13:05:09.000"},
    {"2025-12-01 00:00:00", "ja-JP", "2025-12-01 00:00:00.000"},
    {"2024-03-05T13:05:09.25", "en-US", "2024-03-05 13:05:09.250"},
    {"2024-03-05T13:05", "en-US", "2024-03-05 13:05:00.000"},
    {"2024-03-05", "de-DE", "2024-03-05 00:00:00.000"},
    {"  2024-03-05 \t", "en-US", "2024-03-05 00:00:00.000"},
    {"3/5/2024 1:05:09 PM", "en-US", "2024-03-05 13:05:09.000"},
    {"3/5/2024 1:05:09 pm", "en-US", "2024-03-05 13:05:09.000"},
    {"3/5/2024 12:00:00 AM", "en-US", "2024-03-05 00:00:00.000"},
    {"3/5/2024 12:30 PM", "en-US", "2024-03-05 12:30:00.000"},
    {"3/5/2024 13:05", "en-US", "2024-03-05 13:05:00.000"},
    {"03/05/2024", "en-US", "2024-03-05 00:00:00.000"},
    {"05/03/2024 13:05", "fr-FR", "2024-03-05 13:05:00.000"},
    {"05.03.2024 13:05:09", "en-US", "2024-03-05 13:05:09.000"},
    {"31/12/2024 23:59:59", "en-US", "2024-12-31 23:59:59.000"},
    {"2024/3/5 13:05:09", "en-US", "2024-03-05 13:05:09.000"},
    {"2024/3/5 \u4E0B\u53481:05:09", "zh-CN", "none"},
    {"5/3/2024 13:05:09", "es-ES", "2024-03-05 13:05:09.000"},
    {"2024-02-29", "en-US", "2024-02-29 00:00:00.000"},
    {"2023-02-29", "en-US", "none"},
    {"2024-02-30T00:00:00", "en-US", "none"},
    {"2024-03-05T25:00:00", "en-US", "none"},
    {"2/30/2024", "en-US", "none"},
    {"", "en-US", "none"},
    {"tomorrow", "en-US", "none"},
    {"2024-03-05T13:05:09 and more", "en-US", "none"},
};

TEST(DateTimeTest, CaseTable) {
    for (const auto& c : Cases()) {
        // Lives for one turn of the loop, so TZ is back before the next case; without a named zone
        // it stays empty and TZ is untouched.
        std::optional<ScopedZone> zone;
        if (c.zone) zone.emplace(c.zone);
        EXPECT_EQ(c.actual(), c.expected) << c.what;
    }
    for (const auto& c : kParseCases) {
        EXPECT_EQ(Text(ParseDateTime(c.text, Culture::Get(c.culture))), c.expected)
            << "parse \"" << c.text << "\" in " << c.culture;
    }
}

TEST(DateTimeTest, CurrentWallClockIsReplacedAndRestored) {
    const WallClock& system = WallClock::Current();
    EXPECT_NE(dynamic_cast<const SystemWallClock*>(&system), nullptr);
    const DateTime now = system.UtcNow();
    EXPECT_GT(now, DateTime(2024, 1, 1));
    EXPECT_EQ(now.ticks() % TimeSpan::TicksPerMillisecond, 0);

    // Declared before the scopes, so both clocks outlive the time they are current.
    ManualWallClock outer(DateTime(2030, 6, 1)), inner(DateTime(2031, 1, 1));
    {
        ScopedWallClock useOuter(outer);
        // A manual clock starts without an offset, so Now() is the instant it was built with.
        EXPECT_EQ(WallClock::Current().Now(), DateTime(2030, 6, 1));
        {
            ScopedWallClock useInner(inner);
            EXPECT_EQ(&WallClock::Current(), &inner);
        }
        // Ending the inner scope brings back the clock it replaced, not the system one, so scopes
        // must end in the reverse order of their start.
        EXPECT_EQ(&WallClock::Current(), &outer);
    }
    EXPECT_EQ(&WallClock::Current(), &system);
}

}  // namespace
}  // namespace engine
