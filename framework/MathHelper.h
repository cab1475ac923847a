#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"

namespace Tarnwick::Helpers {

// Table-field readers, the weighted draw and the arithmetic of Bézier curves.
// Whole-number results wrap in 32 bits as the curves' binomials always have.
class MathHelper {
public:
    // texts[index] as a whole number (current culture), or the default when
    // the index is outside the list or the text does not parse.
    static std::int32_t TryParse(const std::vector<std::string>& texts, int index, std::int32_t defaultValue);
    // The same for "True" / "False" in any letter case, white space around allowed.
    static bool TryParse(const std::vector<std::string>& texts, int index, bool defaultValue);

    // An index drawn with chances in proportion to the weights: r uniform in
    // [0, total), then the first index at which r minus the weights so far is
    // at most 0. 0 for no weights or a total of 0 or less.
    static int Random(const std::vector<std::int32_t>& weights);

    // n! wrapping in 32 bits; 1 for n <= 0.
    static std::int32_t Factorial(int n);
    // g multiplied count times; 1 for count <= 0.
    static float Pow(float g, int count);
    // n! / ((n - m)! m!) in 32-bit whole numbers, truncating; 0 when the divisor
    // is 0. Exact up to n = 12, so a curve has at most 13 control points.
    static std::int32_t Combination(int m, int n);

    // The point at t of the Bézier curve over the control points, in single precision.
    static engine::Vector3 Beizer(const std::vector<engine::Vector3>& points, float t);
    // Samples at t = 0, 1/number, ... while t <= 1 (t summed in single
    // precision), then the last control point. Only the two ends for number < 1;
    // nothing without points.
    static std::vector<engine::Vector3> Beizer(const std::vector<engine::Vector3>& points, int number);

    // The Euler angles of the rotation that turns `direction` onto to - from.
    static engine::Vector3 Angle(engine::Vector3 from, engine::Vector3 to, engine::Vector3 direction);
};

}  // namespace Tarnwick::Helpers
