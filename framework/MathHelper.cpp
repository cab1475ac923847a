/*
 * Reads numbers and flags from lists of text, picks weighted indexes, and computes curve points
 * and rotations. The curve code is layered: the list form of Beizer samples the single-point form,
 * which weights each point with Combination and Pow, and Combination rests on Factorial.
 * Factorials are kept to 32 bits and wrap, which sets the range in which the weights are exact.
 */
#include "framework/MathHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/NumberParse.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"

namespace Tarnwick::Helpers {
namespace {

const std::string* At(const std::vector<std::string>& texts, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= texts.size()) return nullptr;
    return &texts[static_cast<std::size_t>(index)];
}

// Only text is folded to lower case, and only A to Z; word must already be lower case.
bool SameLetters(std::string_view text, std::string_view word) {
    return std::ranges::equal(text, word, [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b;
    });
}

std::string_view TrimAsciiWhite(std::string_view text) {
    const auto white = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && white(text.front())) text.remove_prefix(1);
    while (!text.empty() && white(text.back())) text.remove_suffix(1);
    return text;
}

// 32-bit products wrap as they would in the arithmetic the curves were made with.
std::int32_t WrappingProduct(std::int32_t a, std::int32_t b) {
    // Multiplied as unsigned, since overflow of a signed product is undefined.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

}  // namespace

// A bad index and text that does not parse both give defaultValue.
std::int32_t MathHelper::TryParse(const std::vector<std::string>& texts, int index, std::int32_t defaultValue) {
    const std::string* text = At(texts, index);
    return text ? engine::ParseInt32(*text).value_or(defaultValue) : defaultValue;
}

bool MathHelper::TryParse(const std::vector<std::string>& texts, int index, bool defaultValue) {
    const std::string* text = At(texts, index);
    if (!text) return defaultValue;
    const std::string_view word = TrimAsciiWhite(*text);
    if (SameLetters(word, "true")) return true;
    if (SameLetters(word, "false")) return false;
    return defaultValue;
}

int MathHelper::Random(const std::vector<std::int32_t>& weights) {
    // Summed wide, so many large weights cannot wrap the total negative.
    std::int64_t total = 0;
    for (std::int32_t w : weights) total += w;
    std::int64_t r = 0;
    // Without a positive total nothing is drawn and r stays 0: a list of zeros gives index 0, and
    // an empty list reaches the final return.
    if (total > 0) r = static_cast<std::int64_t>(engine::Random::Global().Below(static_cast<std::uint64_t>(total)));
    for (std::size_t i = 0; i < weights.size(); ++i) {
        r -= weights[i];
        if (r <= 0) return static_cast<int>(i);
    }
    return 0;
}

// Exact up to 12!; 13! no longer fits 32 bits and wraps. An n of 1 or less, negatives included,
// gives 1.
std::int32_t MathHelper::Factorial(int n) {
    std::int32_t product = 1;
    // Past 33! the wrapped product has 32 factors of two and stays 0.
    for (int i = n; i > 1 && product != 0; --i) product = WrappingProduct(product, i);
    return product;
}

float MathHelper::Pow(float g, int count) {
    float value = 1.0f;
    for (int i = 0; i < count; ++i) value *= g;
    return value;
}

// The ways to choose m out of n, in that argument order: m = 1, n = 3 gives 6 / (2 * 1) = 3.
std::int32_t MathHelper::Combination(int m, int n) {
    const std::int32_t divisor = WrappingProduct(Factorial(n - m), Factorial(m));
    // The wrapped factorials can multiply to 0, which must not reach the division.
    if (divisor == 0) return 0;
    // Wide, so that no quotient of 32-bit values can overflow.
    return static_cast<std::int32_t>(static_cast<std::int64_t>(Factorial(n)) / divisor);
}

engine::Vector3 MathHelper::Beizer(const std::vector<engine::Vector3>& points, float t) {
    const int k = static_cast<int>(points.size()) - 1;
    engine::Vector3 sum;
    for (int i = 0; i <= k; ++i) {
        // For three points at t = 0.5 the weights are 0.25, 0.5 and 0.25. At t = 0 the first point
        // still gets weight 1, because Pow with count 0 is 1 even for a base of 0.
        const float weight = static_cast<float>(Combination(i, k)) * Pow(1.0f - t, k - i) * Pow(t, i);
        sum += points[static_cast<std::size_t>(i)] * weight;
    }
    return sum;
}

std::vector<engine::Vector3> MathHelper::Beizer(const std::vector<engine::Vector3>& points, int number) {
    std::vector<engine::Vector3> out;
    if (points.empty()) return out;
    if (number < 1) {
        out.push_back(Beizer(points, 0.0f));
    } else {
        const float step = 1.0f / static_cast<float>(number);
        for (float t = 0.0f; t <= 1.0f; t += step) out.push_back(Beizer(points, t));
    }
    // Added whatever the loop reached, since the rounded steps may pass 1 without meeting it. With
    // number = 4 the steps are exact: five samples, then this point.
    out.push_back(points.back());
    return out;
}

engine::Vector3 MathHelper::Angle(engine::Vector3 from, engine::Vector3 to, engine::Vector3 direction) {
    const engine::Vector3 a = direction.normalized(), b = (to - from).normalized();
    // A zero direction, or from equal to to, leaves no angle to measure.
    if (a == engine::Vector3() || b == engine::Vector3()) return engine::Vector3();
    // Rounding can push the dot product of unit vectors just past 1, where acos gives NaN.
    const float cosine = std::clamp(engine::Vector3::Dot(a, b), -1.0f, 1.0f);
    const float degrees = std::acos(cosine) * engine::Mathf::Rad2Deg;
    engine::Vector3 axis = engine::Vector3::Cross(a, b);
    // The cross product's length is the sine of the angle, so parallel vectors leave no usable
    // axis. The sign of the cosine then tells same from opposite. The fallback axis avoids x for a
    // direction near x: (1, 0, 0) gives (0, 0, -1).
    if (axis.sqrMagnitude() < 1e-12f) {
        if (cosine > 0) return engine::Vector3();
        // Opposite: any axis at right angles to the direction turns it round.
        axis = std::abs(a.x) < 0.9f ? engine::Vector3{0, -a.z, a.y} : engine::Vector3{a.z, 0, -a.x};
    }
    return engine::Quaternion::AngleAxis(degrees, axis.normalized()).eulerAngles();
}

}  // namespace Tarnwick::Helpers
