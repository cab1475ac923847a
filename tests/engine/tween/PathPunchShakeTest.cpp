/*
 * Checks paths as plain geometry, then the tweens that walk them, and then punches and shakes. A
 * path turns a fraction of its length into a point, so a linear ease gives constant speed along it
 * whatever the spacing of its points. Path tweens begin at the node's current position and take
 * the given points from there. Punches and shakes swing around the value the node had at the start
 * and must put back exactly that value, hence the exact comparisons at the end.
 */
#include "TweenFixture.h"

#include "engine/core/Random.h"
#include "engine/tween/Path.h"

#include <cmath>
#include "support/NearExpect.h"

using namespace engine;
using spider::testing::Trace;

namespace {

class PathPunchShakeTest : public spider::testing::TweenFixture {};

using spider::testing::ExpectNear;

}  // namespace

TEST(PathTest, LinearPathsAreWalkedByLength) {
    Path path({{0, 0, 0}, {10, 0, 0}, {10, 30, 0}});
    // The sides are 10 and 30 long, so fraction 0.25 is the corner at length 10, and 0.5 is length
    // 20, ten units up the second side.
    EXPECT_FLOAT_EQ(path.Length(), 40);
    ExpectNear(path.PointAtFraction(0.25f), {10, 0, 0});
    ExpectNear(path.PointAtFraction(0.5f), {10, 10, 0});
    EXPECT_EQ(path.PointAtFraction(1), (Vector3{10, 30, 0}));
    // Closing adds the side from the last point back to the first. Fraction 0.875 is length 35,
    // half way down that fourth side.
    Path ring({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, PathType::Linear, true);
    EXPECT_FLOAT_EQ(ring.Length(), 40);
    EXPECT_EQ(ring.PointAtFraction(1), (Vector3{0, 0, 0}));
    ExpectNear(ring.PointAtFraction(0.875f), {0, 5, 0});
}

TEST(PathTest, CatmullRomPassesThroughItsPointsAndSamplesEvenly) {
    std::vector<Vector3> points{{0, 0, 0}, {10, 10, 0}, {20, 0, 0}, {30, 10, 0}};
    Path curve(points, PathType::CatmullRom, false, 20);
    EXPECT_GT(curve.Length(), Vector3::Distance(points[0], points[3]));
    for (const Vector3& point : points) {
        // The curve is at least as long as its three chords, about 42 units, so 2000 steps lie a
        // little over 0.02 apart and the 0.05 allowed below covers the gaps between samples.
        float nearest = 1e9f;
        for (int i = 0; i <= 2000; ++i)
            nearest = std::min(nearest, Vector3::Distance(point, curve.PointAtFraction(i / 2000.0f)));
        EXPECT_LT(nearest, 0.05f);
    }
    // Constant speed: equal steps of fraction cover equal lengths of curve.
    const int n = 500;
    for (int i = 0; i < n; ++i) {
        float d = Vector3::Distance(curve.PointAtFraction(float(i) / n), curve.PointAtFraction(float(i + 1) / n));
        EXPECT_NEAR(d, curve.Length() / n, curve.Length() / n * 0.05f);
    }
    // Sample i lies at fraction (i + 1) / 8: the start is left out, the last sample is the end
    // point, and index 3 falls on 0.5.
    auto samples = curve.SampleEvenly(8);
    ASSERT_EQ(samples.size(), 8u);
    EXPECT_EQ(samples.back(), points.back());
    ExpectNear(samples[3], curve.PointAtFraction(0.5f), 1e-5f);
}

TEST(PathTest, ClosedRingSamplesGoEvenlyRoundWithoutRepeatingTheStart) {
    Path ring({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, PathType::Linear, true);
    auto samples = ring.SampleEvenly(4);
    ASSERT_EQ(samples.size(), 4u);
    // The first sample is already one side along, and the start appears once, as the last sample.
    ExpectNear(samples[0], {10, 0, 0});
    ExpectNear(samples[3], {0, 0, 0});
}

TEST_F(PathPunchShakeTest, APathTweenReachesItsLastPointAtItsDuration) {
    Transform* t = Node();
    t->SetPosition({0, 0, 0});
    // The start position counts as the first point, which makes the path 10 + 30 = 40 long. After
    // 2.25 s of 3 the node has walked 30, that is to (10, 20).
    DOPath(t, {{10, 0, 0}, {10, 30, 0}}, 3.0f, PathType::Linear).SetEase(Ease::Linear).OnComplete(MarkFrame("end"));
    Step(0.75);
    ExpectNear(t->position(), {10, 0, 0});  // a quarter of the length after a quarter of the time
    Step(0.75, 2);
    ExpectNear(t->position(), {10, 20, 0});
    EXPECT_TRUE(trace.empty());
    Step(0.75);
    EXPECT_EQ(t->position(), (Vector3{10, 30, 0}));
    EXPECT_EQ(trace, (Trace{"end@4"}));
}

TEST_F(PathPunchShakeTest, ALoopedLocalPathOnAClosedCurveComesBackToItsStart) {
    Transform* t = Node();
    t->SetLocalPosition({5, 5, 0});
    // The closed curve runs from (5, 5) through both points and back, so each loop ends where it
    // began and the second needs no jump.
    DOLocalPath(t, {{15, 5, 0}, {15, 15, 0}}, 1.0f, PathType::CatmullRom, true)
        .SetEase(Ease::Linear)
        .SetLoops(2);
    Step(0.5);
    EXPECT_GT(Vector3::Distance(t->localPosition(), {5, 5, 0}), 1);
    Step(1.5);
    EXPECT_EQ(t->localPosition(), (Vector3{5, 5, 0}));
}

TEST_F(PathPunchShakeTest, PunchesSwingOutFirstAndEndExactlyAtTheStart) {
    Transform* t = Node();
    t->SetLocalPosition({1, 2, 0});
    t->SetLocalEulerAngles({0, 0, 30});
    t->SetLocalScale({0.5f, 0.5f, 1});
    Quaternion rotation = t->localRotation();
    // Three punches run together, each on a different property of the node, and none may disturb
    // the others.
    DOPunchPosition(t, {10, 10, 0}, 0.5f, 10, 1).SetEase(Ease::Linear);
    DOPunchRotation(t, {0, 0, 20}, 0.5f, 4, 0.5f);
    DOPunchScale(t, {0.2f, 0.2f, 0}, 0.5f);
    Step(0.025);  // a quarter of the first of ten half swings: out along the punch
    EXPECT_GT(t->localPosition().x, 1 + 5);
    // Starts at the resting x, so it can drop below 1 only if the punch swings to the other side.
    float lowest = 1;
    for (int i = 0; i < 19; ++i) {
        Step(0.025);
        lowest = std::min(lowest, t->localPosition().x);
    }
    EXPECT_LT(lowest, 1 - 5);  // elasticity 1 swings back past the start
    // The 20 steps of 0.025 s add up to the full 0.5 s.
    EXPECT_EQ(t->localPosition(), (Vector3{1, 2, 0}));
    EXPECT_EQ(t->localRotation(), rotation);
    EXPECT_EQ(t->localScale(), (Vector3{0.5f, 0.5f, 1}));
}

TEST_F(PathPunchShakeTest, APunchWithoutElasticityNeverCrossesTheStart) {
    Transform* t = Node();
    DOPunchPosition(t, {0, 10, 0}, 1.0f, 5, 0).SetEase(Ease::Linear);
    for (int i = 0; i < 50; ++i) {
        Step(0.02);
        // No tolerance here: with elasticity 0 the swing may touch the start but not go past it,
        // even by rounding.
        EXPECT_GE(t->localPosition().y, 0);
    }
    EXPECT_EQ(t->localPosition().y, 0);
}

TEST_F(PathPunchShakeTest, ShakesStayWithinStrengthRepeatForASeedAndEndAtTheStart) {
    auto run = [&](std::uint64_t seed) {
        // Seeding comes before the tween is made, so the run repeats no matter whether the numbers
        // are drawn at creation or during the steps.
        Random::Global().Seed(seed);
        Transform* t = Node();
        t->SetLocalPosition({100, 100, 0});
        DOShakePosition(t, 0.5f, {8, 4, 0}).SetEase(Ease::Linear);
        std::vector<Vector3> seen;
        for (int i = 0; i < 25; ++i) {
            Step(0.02);
            seen.push_back(t->localPosition());
            Vector3 d = t->localPosition() - Vector3{100, 100, 0};
            EXPECT_LE(std::fabs(d.x), 8.001f);
            EXPECT_LE(std::fabs(d.y), 4.001f);
        }
        EXPECT_EQ(t->localPosition(), (Vector3{100, 100, 0}));
        return seen;
    };
    auto first = run(7);
    // Compares the positions of all 25 steps exactly, so an additional draw from the global
    // generator during a run would show up here.
    EXPECT_EQ(first, run(7));
    EXPECT_NE(first, run(8));
}

TEST_F(PathPunchShakeTest, RotationShakeEndsOnItsStartRotation) {
    Transform* t = Node();
    t->SetLocalEulerAngles({0, 0, 45});
    Quaternion start = t->localRotation();
    DOShakeRotation(t, 0.3f, {0, 0, 15});
    Step(0.1);
    EXPECT_GT(Quaternion::Angle(start, t->localRotation()), 0.5f);
    Step(0.2);
    EXPECT_EQ(t->localRotation(), start);
}
