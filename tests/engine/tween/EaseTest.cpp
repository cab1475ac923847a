/*
 * Checks the named easing formulas as plain functions, with no world or tween running. One table
 * pairs each ease with its value at progress 0.5, and two of the tests walk it: one for the end
 * points and midpoints, one for the symmetry between In and Out. The second relies on the order of
 * the table, so new rows have to keep it.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

struct EaseCase {
    Ease ease;
    const char* name;
    // May lie outside 0..1: InBack dips to about -0.088 and OutElastic rises above 1.
    float half;  // f(0.5)
};

// Midpoints worked out from the standard formulas.
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", 0.5f},
    {Ease::InSine, "InSine", 0.29289322f},        {Ease::OutSine, "OutSine", 0.70710678f},
    {Ease::InOutSine, "InOutSine", 0.5f},         {Ease::InQuad, "InQuad", 0.25f},
    {Ease::OutQuad, "OutQuad", 0.75f},            {Ease::InOutQuad, "InOutQuad", 0.5f},
    {Ease::InCubic, "InCubic", 0.125f},           {Ease::OutCubic, "OutCubic", 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.5f},       {Ease::InQuart, "InQuart", 0.0625f},
    {Ease::OutQuart, "OutQuart", 0.9375f},        {Ease::InOutQuart, "InOutQuart", 0.5f},
    {Ease::InQuint, "InQuint", 0.03125f},         {Ease::OutQuint, "OutQuint", 0.96875f},
    {Ease::InOutQuint, "InOutQuint", 0.5f},       {Ease::InExpo, "InExpo", 0.03125f},
    {Ease::OutExpo, "OutExpo", 0.96875f},         {Ease::InOutExpo, "InOutExpo", 0.5f},
    {Ease::InCirc, "InCirc", 0.13397460f},        {Ease::OutCirc, "OutCirc", 0.86602540f},
    {Ease::InOutCirc, "InOutCirc", 0.5f},         {Ease::InBack, "InBack", -0.0876975f},
    {Ease::OutBack, "OutBack", 1.0876975f},       {Ease::InOutBack, "InOutBack", 0.5f},
    {Ease::InElastic, "InElastic", -0.015625f},   {Ease::OutElastic, "OutElastic", 1.015625f},
    {Ease::InOutElastic, "InOutElastic", 0.5f},   {Ease::InBounce, "InBounce", 0.234375f},
    {Ease::OutBounce, "OutBounce", 0.765625f},    {Ease::InOutBounce, "InOutBounce", 0.5f},
};

}  // namespace

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndPassesItsMidpoint) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // The ends are compared exactly, because a tween has to land on its end value; the plain
        // InExpo formula 2^(10t - 10) would give about 0.001 at 0.
        EXPECT_EQ(EvaluateEase(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.half, 1e-5f);
    }
}

// Row 0 is Linear and the rest come in threes of In, Out, InOut, so i stands on an In row and i +
// 1 on its Out. With 31 rows the last start is 28.
TEST(EaseTest, InAndOutMirrorEachOther) {
    // Out(t) = 1 - In(1 - t) for every family.
    for (std::size_t i = 1; i + 2 < std::size(kCases); i += 3) {
        SCOPED_TRACE(kCases[i].name);
        for (float t : {0.1f, 0.3f, 0.7f, 0.9f})
            EXPECT_NEAR(EvaluateEase(kCases[i + 1].ease, t), 1.0f - EvaluateEase(kCases[i].ease, 1.0f - t), 1e-5f);
    }
}

TEST(EaseTest, ProgressOutsideTheRangeIsClamped) {
    // The Back curves overshoot inside the range, so clamping must act on the progress and not on
    // the result.
    EXPECT_EQ(EvaluateEase(Ease::OutBack, -0.5f), 0.0f);
    EXPECT_EQ(EvaluateEase(Ease::InBack, 1.5f), 1.0f);
}
