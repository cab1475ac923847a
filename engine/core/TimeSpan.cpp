/*
 * Turns a fractional count of some unit into ticks by way of whole milliseconds. NaN gives 0, and
 * values too large for the tick count, infinities included, stop at the limit of their sign.
 */
#include "engine/core/TimeSpan.h"

#include <cmath>
#include <limits>

namespace engine {

std::int64_t TimeSpan::RoundToMilliseconds(double value, std::int64_t unitTicks) {
    if (std::isnan(value)) return 0;
    const double millis = value * static_cast<double>(unitTicks / TicksPerMillisecond);
    // Adding a signed half before truncating turns 1.5 into 2 and -1.5 into -2.
    const double rounded = std::trunc(millis + (millis >= 0 ? 0.5 : -0.5));
    // Beyond this every tick count overflows; saturate instead.
    constexpr std::int64_t kMaxMillis = std::numeric_limits<std::int64_t>::max() / TicksPerMillisecond;
    if (rounded >= static_cast<double>(kMaxMillis)) return kMaxMillis * TicksPerMillisecond;
    if (rounded <= -static_cast<double>(kMaxMillis)) return -kMaxMillis * TicksPerMillisecond;
    return static_cast<std::int64_t>(rounded) * TicksPerMillisecond;
}

}  // namespace engine
