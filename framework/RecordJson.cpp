#include "framework/RecordJson.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Tarnwick::Helpers {

std::string RecordJson::Dump(const Out& json) { return json.dump(-1, ' ', false, Out::error_handler_t::replace); }

RecordJson::In RecordJson::Parse(std::string_view text) { return In::parse(text, nullptr, false); }

// The float's shortest text read back as a double, so 0.1f is written 0.1
// rather than as the double nearest to it.
void RecordJson::Write(Out& out, float value) {
    if (!std::isfinite(value)) {
        out = 0.0;
        return;
    }
    char text[32];
    auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
    *end = '\0';
    out = std::strtod(text, nullptr);
}

RecordJson::Found RecordJson::Read(const In& in, bool& value) {
    if (!in.is_boolean()) return Problem{"", "not true or false"};
    value = in.get<bool>();
    return std::nullopt;
}

RecordJson::Found RecordJson::Read(const In& in, int& value) {
    std::int64_t wide = 0;
    if (Read(in, wide) || wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
        return Problem{"", "not a 32-bit integer"};
    value = static_cast<int>(wide);
    return std::nullopt;
}

// Large positive numbers parse as unsigned; reading those as signed would wrap.
RecordJson::Found RecordJson::Read(const In& in, std::int64_t& value) {
    const bool fits = in.is_number_unsigned()
                          ? in.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                          : in.is_number_integer();
    if (!fits) return Problem{"", "not a 64-bit integer"};
    value = in.get<std::int64_t>();
    return std::nullopt;
}

RecordJson::Found RecordJson::Read(const In& in, float& value) {
    if (!in.is_number() || std::fabs(in.get<double>()) > std::numeric_limits<float>::max())
        return Problem{"", "not a number a float holds"};
    value = static_cast<float>(in.get<double>());
    return std::nullopt;
}

RecordJson::Found RecordJson::Read(const In& in, std::string& value) {
    if (!in.is_string()) return Problem{"", "not text"};
    value = in.get<std::string>();
    return std::nullopt;
}

RecordJson::Problem RecordJson::Within(const std::string& step, Problem inner) {
    if (!inner.path.empty() && inner.path.front() != '[') inner.path.insert(0, ".");
    inner.path.insert(0, step);
    return inner;
}

}  // namespace Tarnwick::Helpers
