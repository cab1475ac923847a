/*
 * Checks easing driven by an AnimationCurve: straight through EvaluateEase, then on a tween, then
 * on a sequence. Progress is clamped to 0..1 and spread over the curve's key times; the value read
 * there becomes the eased progress, so it may pass 1 or return to 0. The tween tests step a
 * one-second timeline and look at the value last handed to a DOVirtual callback.
 */
#include "TweenFixture.h"

#include "engine/core/AnimationCurve.h"
#include "engine/tween/Ease.h"

using namespace engine;

namespace {

class EaseCurveTest : public spider::testing::TweenFixture {};

}  // namespace

TEST_F(EaseCurveTest, ACurveEaseRunsFromItsFirstKeyToItsLast) {
    struct Case {
        const char* name;
        AnimationCurve curve;
        float at0, atHalf, at1;
    } cases[] = {
        {"ease in-out over 0..1", AnimationCurve::EaseInOut(0, 0, 1, 1), 0, 0.5f, 1},
        // Progress 0.5 is time 1.5, half way through the keys' times.
        {"keys from 1 s to 2 s", AnimationCurve::Linear(1, 0, 2, 1), 0, 0.5f, 1},
        // A curve need not start at 0 nor end at 1: its values are the eased progress.
        {"overshooting and back", AnimationCurve({{0, 0}, {0.5f, 1.25f}, {1, 1}}), 0, 1.25f, 1},
        {"a pulse", AnimationCurve({{0, 0, 0, 4}, {1, 0, -4, 0}}), 0, 1, 0},
    };
    // The pulse gets its height from its tangents alone: both keys hold 0, and the Hermite terms
    // at the middle give 4 * 0.125 + (-4) * (-0.125) = 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ease ease = c.curve;
        EXPECT_NEAR(EvaluateEase(ease, 0), c.at0, 1e-6f);
        EXPECT_NEAR(EvaluateEase(ease, 0.5f), c.atHalf, 1e-6f);
        EXPECT_NEAR(EvaluateEase(ease, 1), c.at1, 1e-6f);
        EXPECT_NEAR(EvaluateEase(ease, -1), c.at0, 1e-6f) << "clamped";
        EXPECT_NEAR(EvaluateEase(ease, 2), c.at1, 1e-6f) << "clamped";
    }
    EXPECT_EQ(EvaluateEase(Ease(AnimationCurve()), 0.5f), 0) << "a curve without keys stays at the start";
}

TEST_F(EaseCurveTest, ATweenEasedByACurveShowsTheCurvesValues) {
    float shown = -1;
    // Up to twice the distance and back.
    AnimationCurve curve({{0, 0}, {0.5f, 2}, {1, 1}});
    DOVirtual(0.0f, 10.0f, 1.0f, [&](float v) { shown = v; }).SetEase(curve);
    Step(0.25);
    EXPECT_NEAR(shown, 10, 1e-4);
    Step(0.25);
    EXPECT_NEAR(shown, 20, 1e-4);
    Step(0.5);
    EXPECT_EQ(shown, 10);
}

TEST_F(EaseCurveTest, ASequenceEasedByACurveIsNotTakenAsLinear) {
    float shown = -1;
    Sequence seq = Sequence::Create();
    seq.Append(DOVirtual(0.0f, 1.0f, 1.0f, [&](float v) { shown = v; }).SetEase(Ease::Linear));
    // With flat tangents the curve reads 3 * 0.25^2 - 2 * 0.25^3 = 0.15625 at a quarter. The inner
    // tween is linear, so it shows the sequence's eased time unchanged; a linear sequence would
    // give 0.25.
    seq.SetEase(AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}}));
    Step(0.25);
    EXPECT_NEAR(shown, 0.15625f, 1e-4) << "the sequence's timeline follows the curve";
}
