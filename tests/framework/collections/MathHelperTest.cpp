/*
 * Checks MathHelper's parsing, weighted draw, integer arithmetic, Bezier curves and angles, mostly
 * through tables of inputs and expected results. The edges get as much room as the ordinary cases:
 * bad indices, zero weights, 32-bit wrapping and empty point lists each have a defined result that
 * callers may rely on. The weighted-draw tests reseed the global engine::Random themselves, since
 * there is no fixture to do it.
 */
#include "framework/MathHelper.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "support/NearExpect.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::Vector3;
using spider::testing::ExpectNear;
using Tarnwick::Helpers::MathHelper;

TEST(MathHelperTest, TryParseFields) {
    const std::vector<std::string> texts = {"12", " -3 ", "x", "TRUE", "false ", "yes", ""};
    // An empty optional means the text does not parse as that type, so the caller's fallback must
    // come back. Indices 7 and -1 lie just outside the seven texts and count as unparsable too.
    struct Case {
        int index;
        std::optional<std::int32_t> whole;
        std::optional<bool> truth;
    };
    const std::vector<Case> cases = {{0, 12, {}},    {1, -3, {}}, {2, {}, {}}, {3, {}, true}, {4, {}, false},
                                     {5, {}, {}},    {6, {}, {}}, {7, {}, {}}, {-1, {}, {}}};
    for (const auto& c : cases) {
        EXPECT_EQ(MathHelper::TryParse(texts, c.index, std::int32_t{42}), c.whole.value_or(42)) << c.index;
        // Both fallbacks are tried, because a single one could hide a failure: with a fallback of
        // true, a parsed "TRUE" looks the same as a text that was not parsed.
        EXPECT_EQ(MathHelper::TryParse(texts, c.index, true), c.truth.value_or(true)) << c.index;
        EXPECT_EQ(MathHelper::TryParse(texts, c.index, false), c.truth.value_or(false)) << c.index;
    }
}

// The weighted draw maps each uniform draw r of [0, total) to an index. A
// twin generator with the same seed shows which r the draw used.
TEST(MathHelperTest, WeightedDrawCountsTheBoundaryToTheEarlierIndex) {
    struct Case {
        std::vector<std::int32_t> weights;
        std::vector<int> indexOfDraw;  // the index for r = 0, 1, ...
    };
    const std::vector<Case> cases = {
        {{2, 3}, {0, 0, 0, 1, 1}},
        {{0, 5}, {0, 1, 1, 1, 1}},  // r = 0 minus a weight of 0 is already "at most 0"
        {{1, 0, 2}, {0, 0, 2}},
    };
    for (const auto& c : cases) {
        std::int64_t total = 0;
        for (auto w : c.weights) total += w;
        std::set<std::uint64_t> seen;
        // Seeds are tried until each r in [0, total) has come up once, with a cap so that a draw
        // that never yields some r ends in the size check below rather than in an endless loop.
        // For weights {2, 3} the total is 5, so r runs from 0 to 4.
        for (std::uint64_t seed = 1; seen.size() < c.indexOfDraw.size() && seed < 1000; ++seed) {
            engine::Random::Global().Seed(seed);
            engine::Random twin(seed);
            // This works only while MathHelper::Random makes a single Below(total) call as its
            // first draw; another draw before it would put the twin out of step.
            const std::uint64_t r = twin.Below(static_cast<std::uint64_t>(total));
            seen.insert(r);
            EXPECT_EQ(MathHelper::Random(c.weights), c.indexOfDraw[r]) << "r = " << r;
        }
        EXPECT_EQ(seen.size(), c.indexOfDraw.size());
    }
    EXPECT_EQ(MathHelper::Random({0, 0}), 0);
    EXPECT_EQ(MathHelper::Random({}), 0);
}

TEST(MathHelperTest, WeightedDrawOfHugeWeightsDoesNotWrap) {
    engine::Random::Global().Seed(5);
    int second = 0;
    // The two weights add up to 4294967294, beyond a signed 32-bit sum. Each draw returns index 0
    // or 1, so the running sum counts the picks of index 1, about 500 of 1000 for equal weights.
    for (int i = 0; i < 1000; ++i) second += MathHelper::Random({INT_MAX, INT_MAX});
    EXPECT_GT(second, 400);
    EXPECT_LT(second, 600);
}

TEST(MathHelperTest, FactorialPowAndCombination) {
    const std::vector<std::pair<int, std::int32_t>> factorials = {
        {-4, 1}, {0, 1}, {1, 1}, {5, 120}, {12, 479001600},
        {13, 1932053504},  // 6227020800 wrapped in 32 bits
        {34, 0}, {INT_MAX, 0}};
    for (const auto& [n, f] : factorials) EXPECT_EQ(MathHelper::Factorial(n), f) << n;

    EXPECT_EQ(MathHelper::Pow(2.0f, 10), 1024.0f);
    EXPECT_EQ(MathHelper::Pow(0.5f, 3), 0.125f);
    EXPECT_EQ(MathHelper::Pow(2.0f, 0), 1.0f);
    // A negative exponent gives 1, the same as exponent 0, and not 0.125.
    EXPECT_EQ(MathHelper::Pow(2.0f, -3), 1.0f);

    // Exact through n = 12: Pascal's triangle.
    std::vector<std::int32_t> row = {1};
    for (int n = 0; n <= 12; ++n) {
        for (int m = 0; m <= n; ++m)
            EXPECT_EQ(MathHelper::Combination(m, n), row[static_cast<std::size_t>(m)]) << m << " of " << n;
        // The next row starts as all ones, which are its two ends; the loop fills in the middle.
        // From 1 2 1 it makes 1 3 3 1.
        std::vector<std::int32_t> next(row.size() + 1, 1);
        for (std::size_t i = 1; i < row.size(); ++i) next[i] = row[i - 1] + row[i];
        row = next;
    }
    // 20! * 20! wraps to 0 in 32 bits: no division by zero.
    EXPECT_EQ(MathHelper::Combination(20, 40), 0);
}

TEST(MathHelperTest, BezierPoints) {
    const std::vector<Vector3> quad = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
    ExpectNear(MathHelper::Beizer(quad, 0.5f), {1, 0.5f, 0});
    ExpectNear(MathHelper::Beizer(quad, 0.0f), quad.front());
    ExpectNear(MathHelper::Beizer(quad, 1.0f), quad.back());
    const std::vector<Vector3> cubic = {{0, 0, 0}, {0, 8, 0}, {8, 8, 0}, {8, 0, 8}};
    // At t = 0.5 the four points weigh 1/8, 3/8, 3/8 and 1/8, so x = 3 + 1, y = 3 + 3 and z = 1.
    ExpectNear(MathHelper::Beizer(cubic, 0.5f), {4, 6, 1});
    ExpectNear(MathHelper::Beizer(std::vector<Vector3>{{3, 4, 5}}, 0.7f), {3, 4, 5});
    ExpectNear(MathHelper::Beizer(std::vector<Vector3>{}, 0.5f), {0, 0, 0});
}

TEST(MathHelperTest, BezierSamples) {
    const std::vector<Vector3> quad = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
    // The type of the second argument picks the overload: a float is a position on the curve, an
    // int is a number of steps.
    const auto four = MathHelper::Beizer(quad, 4);
    ASSERT_EQ(four.size(), 6u);  // t = 0, 0.25, 0.5, 0.75, 1, then the last point
    ExpectNear(four[2], {1, 0.5f, 0});
    ExpectNear(four[4], quad.back());
    ExpectNear(four[5], quad.back());
    // No number of steps loops for ever: only the two ends.
    for (int number : {0, -3}) {
        const auto ends = MathHelper::Beizer(quad, number);
        ASSERT_EQ(ends.size(), 2u) << number;
        ExpectNear(ends[0], quad.front());
        ExpectNear(ends[1], quad.back());
    }
    EXPECT_TRUE(MathHelper::Beizer(std::vector<Vector3>{}, 4).empty());
}

TEST(MathHelperTest, AngleTurnsTheDirectionOntoTheTarget) {
    struct Case {
        Vector3 from, to, direction;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}},
        {{1, 1, 0}, {1, 3, 0}, {0, -1, 0}},  // opposite
        {{0, 0, 0}, {3, 0, 0}, {1, 0, 0}},   // already there
        {{0, 0, 0}, {0, 0, 2}, {0, 1, 0}},
    };
    for (const auto& c : cases) {
        const Vector3 angles = MathHelper::Angle(c.from, c.to, c.direction);
        // Both sides are normalised because only the heading matters: in the second case the
        // direction has length 1 and the way to the target length 2.
        ExpectNear(engine::Quaternion::Euler(angles) * c.direction.normalized(), (c.to - c.from).normalized());
    }
    ExpectNear(MathHelper::Angle({0, 0, 0}, {0, 1, 0}, {1, 0, 0}), {0, 0, 90});
}

}  // namespace
