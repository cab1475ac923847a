#include "engine/core/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace engine;

namespace {

struct Sample {
    float time;
    float value;
};

struct CurveCase {
    const char* name;
    AnimationCurve curve;
    std::vector<Sample> samples;
};

}  // namespace

TEST(AnimationCurveTest, EvaluatesAtKeysBetweenThemAndHoldsPastTheEnds) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const CurveCase cases[] = {
        {"no keys", AnimationCurve(), {{-1, 0}, {0, 0}, {5, 0}}},
        {"one key", AnimationCurve({{2, 7, 3, 3}}), {{0, 7}, {2, 7}, {9, 7}}},
        {"linear", AnimationCurve::Linear(0, 0, 2, 4),
         {{-1, 0}, {0, 0}, {0.5f, 1}, {1, 2}, {1.5f, 3}, {2, 4}, {3, 4}}},
        {"linear falling", AnimationCurve::Linear(1, 10, 3, 0), {{1, 10}, {2, 5}, {2.5f, 2.5f}, {3, 0}}},
        // Flat at both ends: 3s^2 - 2s^3.
        {"ease in-out", AnimationCurve::EaseInOut(0, 0, 1, 1),
         {{0, 0}, {0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}, {1, 1}}},
        {"ease in-out over 2 s from 10 to 20", AnimationCurve::EaseInOut(0, 10, 2, 20),
         {{0.5f, 11.5625f}, {1, 15}, {2, 20}}},
        {"constant", AnimationCurve::Constant(0, 1, 3), {{-5, 3}, {0, 3}, {0.3f, 3}, {1, 3}, {5, 3}}},
        // A hump from the tangents alone: s(1-s)^2 + s^2(1-s) = s(1-s).
        {"hermite from tangents", AnimationCurve({{0, 0, 0, 1}, {1, 0, -1, 0}}),
         {{0, 0}, {0.5f, 0.25f}, {0.25f, 0.1875f}, {1, 0}}},
        // Each segment uses its own keys' tangents: the first straight, the second flat-ended.
        {"segments apart", AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 0}, {2, 0, 0, 0}}),
         {{0.5f, 0.5f}, {1, 1}, {1.5f, 0.5f}, {1.25f, 0.84375f}}},
        {"keys given out of order", AnimationCurve({{2, 4, 2, 2}, {0, 0, 2, 2}}), {{1, 2}, {2, 4}}},
        // Two keys at one time: the later one holds from that time on.
        {"a step", AnimationCurve({{0, 0}, {1, 0}, {1, 5}, {2, 5}}), {{0.999f, 0}, {1, 5}, {1.5f, 5}}},
        {"a step at the first key", AnimationCurve({{1, 0}, {1, 5}, {2, 5}}), {{0.5f, 0}, {1, 5}}},
        {"a step at the last key", AnimationCurve({{0, 0}, {1, 0}, {1, 5}}), {{0.5f, 0}, {1, 5}, {2, 5}}},
        {"NaN time", AnimationCurve::Linear(0, 1, 1, 2), {{nan, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Sample& s : c.samples) EXPECT_NEAR(c.curve.Evaluate(s.time), s.value, 1e-5f) << "at " << s.time;
    }
}

TEST(AnimationCurveTest, KeysAreExactAtTheirTimes) {
    // Hermite weights at a key are 1 and 0: no rounding of the neighbours leaks in.
    AnimationCurve curve({{0, 0.1f, 0, 3}, {0.3f, 0.7f, -2, 5}, {1, 0.2f, 4, 0}});
    for (const Keyframe& k : curve.keys()) EXPECT_EQ(curve.Evaluate(k.time), k.value) << "at " << k.time;
}
