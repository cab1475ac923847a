#pragma once
#include <cstdint>
#include <string>

namespace engine {

// A number as decimal digits, the working form of the number formatter:
// value = 0.d1d2d3... x 10^scale. Digits carry no leading or trailing zeros;
// zero has no digits.
struct DecimalNumber {
    bool negative = false;
    std::string digits;
    int scale = 0;

    static DecimalNumber FromInt(std::int64_t value);
    static DecimalNumber FromUInt(std::uint64_t value);
    // Every digit of the binary value: 0.1 gives 0.1000000000000000055511151231257827...
    static DecimalNumber Exact(double value);
    // The fewest digits that read back as the same value (as float when asked).
    static DecimalNumber Shortest(double value, bool asFloat);

    bool IsZero() const { return digits.empty(); }

    // Keeps the first `count` digits, rounding halves away from zero. A count of
    // 0 or less keeps none: the value becomes 1 x 10^scale or zero. A zero
    // result loses its sign, so no text ever reads "-0".
    void RoundTo(int count);

    // Digit at index i, '0' past the end.
    char DigitAt(int i) const {
        return i >= 0 && i < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(i)] : '0';
    }
};

}  // namespace engine
