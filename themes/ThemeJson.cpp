/*
 * Turns the theme records and dates into ordered JSON objects and back. The writer of a full
 * record first runs ThemeToJson, which resets the target to an object with the shared fields, and
 * then appends its own. The readers go through the Read overloads, which change a field only when
 * its member is there and converts, so a partial record leaves the other fields as the caller set
 * them.
 */
#include "themes/ThemeJson.h"

#include <cmath>
#include <limits>

namespace Spider {
namespace {

ThemeJsonValue Vector(const engine::Vector3& v) { return {{"x", v.x}, {"y", v.y}, {"z", v.z}}; }
ThemeJsonValue Vector(const engine::Vector2& v) { return {{"x", v.x}, {"y", v.y}}; }

// Members of the wrong type are skipped, as a missing one is.
template <typename T>
void Read(const ThemeJsonValue& j, const char* key, T& value) {
    auto it = j.find(key);
    if (it == j.end()) return;
    try {
        // get throws before the assignment when the member does not convert, so value is then
        // still the old one.
        value = it->get<T>();
    } catch (const nlohmann::json::exception&) {
    }
}

// A number beyond a float's range is skipped too: written back it would be null.
void Read(const ThemeJsonValue& j, const char* key, float& value) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return;
    const double number = it->get<double>();
    // The range is tested as a double, before the cast, since converting a number outside float's
    // range is undefined: 1e39 is skipped, 0.5 is stored.
    if (std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max())
        value = static_cast<float>(number);
}

// Components are read one by one into the old value: {"x": 5} over (1, 2) gives (5, 2), and a
// non-object leaves both alone.
void Read(const ThemeJsonValue& j, const char* key, engine::Vector2& value) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_object()) return;
    Read(*it, "x", value.x);
    Read(*it, "y", value.y);
}

void Read(const ThemeJsonValue& j, const char* key, engine::Vector3& value) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_object()) return;
    Read(*it, "x", value.x);
    Read(*it, "y", value.y);
    Read(*it, "z", value.z);
}

void ThemeToJson(ThemeJsonValue& j, const Theme& v) {
    // Must run before a derived writer adds its members, as assigning a fresh object drops
    // whatever j held.
    j = ThemeJsonValue::object();
    j["lockTheme"] = v.lockTheme;
    j["name"] = v.name;
}

void ThemeFromJson(const ThemeJsonValue& j, Theme& v) {
    if (!j.is_object()) return;
    Read(j, "lockTheme", v.lockTheme);
    Read(j, "name", v.name);
}

}  // namespace

void to_json(ThemeJsonValue& j, const LockTheme& v) {
    j = {{"IsLock", v.IsLock}, {"lockType", static_cast<int>(v.lockType)}, {"lockCount", v.lockCount}};
}

void from_json(const ThemeJsonValue& j, LockTheme& v) {
    if (!j.is_object()) return;
    Read(j, "IsLock", v.IsLock);
    // Seeded with the present type, so a missing member changes nothing. A number below 0 or above
    // OnePoker is refused and lockType stays.
    int type = static_cast<int>(v.lockType);
    Read(j, "lockType", type);
    if (type >= 0 && type <= static_cast<int>(LockType::OnePoker)) v.lockType = static_cast<LockType>(type);
    Read(j, "lockCount", v.lockCount);
}

void to_json(ThemeJsonValue& j, const FrontType& v) {
    ThemeToJson(j, v);
    j["Vertical_Position"] = Vector(v.Vertical_Position);
    j["Vertical_Size"] = Vector(v.Vertical_Size);
    j["Horizontal_Position"] = Vector(v.Horizontal_Position);
    j["Horizontal_Size"] = Vector(v.Horizontal_Size);
    j["IsHadMan"] = v.IsHadMan;
    j["Vertical_Man_Position"] = Vector(v.Vertical_Man_Position);
    j["Vertical_Man_Size"] = Vector(v.Vertical_Man_Size);
    j["Horizontal_Man_Position"] = Vector(v.Horizontal_Man_Position);
    j["Horizontal_Man_Size"] = Vector(v.Horizontal_Man_Size);
}

void from_json(const ThemeJsonValue& j, FrontType& v) {
    ThemeFromJson(j, v);
    if (!j.is_object()) return;
    Read(j, "Vertical_Position", v.Vertical_Position);
    Read(j, "Vertical_Size", v.Vertical_Size);
    Read(j, "Horizontal_Position", v.Horizontal_Position);
    Read(j, "Horizontal_Size", v.Horizontal_Size);
    Read(j, "IsHadMan", v.IsHadMan);
    Read(j, "Vertical_Man_Position", v.Vertical_Man_Position);
    Read(j, "Vertical_Man_Size", v.Vertical_Man_Size);
    Read(j, "Horizontal_Man_Position", v.Horizontal_Man_Position);
    Read(j, "Horizontal_Man_Size", v.Horizontal_Man_Size);
}

void to_json(ThemeJsonValue& j, const BackType& v) { ThemeToJson(j, v); }
void from_json(const ThemeJsonValue& j, BackType& v) { ThemeFromJson(j, v); }
void to_json(ThemeJsonValue& j, const BackGroundType& v) { ThemeToJson(j, v); }
void from_json(const ThemeJsonValue& j, BackGroundType& v) { ThemeFromJson(j, v); }

ThemeJsonValue DateToJson(const Date& v) {
    return {{"year", v.year}, {"month", v.month}, {"day", v.day}, {"weekDay", v.weekDay}};
}

// v comes in by value as the fallback and goes back with the found members laid over it; weekDay
// is taken as read, not worked out from the other three.
Date DateFromJson(const ThemeJsonValue& j, Date v) {
    if (!j.is_object()) return v;
    Read(j, "year", v.year);
    Read(j, "month", v.month);
    Read(j, "day", v.day);
    Read(j, "weekDay", v.weekDay);
    return v;
}

}  // namespace Spider
