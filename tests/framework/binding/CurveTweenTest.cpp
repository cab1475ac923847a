// Curved flights: the control-point rule, the duration from distance, and
// the flights on the manual clock.
#include "BindingFixture.h"

#include "engine/core/Mathf.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/MathHelper.h"
#include "framework/TransformExtension.h"
#include "support/NearExpect.h"

#include <cmath>
#include <vector>

using engine::Vector3;
using spider::testing::ExpectNear;
using Tarnwick::Extensions::TransformExtension;
using Tarnwick::Helpers::MathHelper;

namespace {

class CurveTweenTest : public spider::testing::BindingFixture {
protected:
    engine::Transform* Node(Vector3 at) {
        engine::Transform* t = engine::GameObject::Create("node")->transform();
        t->SetPosition(at);
        return t;
    }
    // The three-point curve at eased progress for a time fraction.
    static Vector3 At(const std::vector<Vector3>& curve, float timeFraction) {
        return MathHelper::Beizer(curve, engine::EvaluateEase(engine::Ease::InOutSine, timeFraction));
    }
};

TEST_F(CurveTweenTest, ControlPointRule) {
    // k1 = unit(-dx/dy, 1, 0) and k2 = -k1 ((0, -1, 0) both for a level
    // chord), a chord's length from the midpoint; k2's point only when k1's
    // lies farther from the origin.
    struct Case {
        const char* what;
        Vector3 start, end, control;
    };
    for (const Case& c : {Case{"level chord: straight down", {0, 5, 0}, {4, 5, 0}, {2, 1, 0}},
                          Case{"level chord below the origin: still down", {0, -5, 0}, {4, -5, 0}, {2, -9, 0}},
                          Case{"both as near: k1's", {-2, -2, 0}, {2, 2, 0}, {-4, 4, 0}},
                          Case{"rising: k1's is nearer", {0, 0, 0}, {2, 1, 0}, {-1, 1.5f, 0}},
                          Case{"falling: k2's is nearer", {0, 0, 0}, {2, -1, 0}, {-1, -1.5f, 0}},
                          Case{"upright chord: along it", {10, 0, 0}, {10, 4, 0}, {10, -2, 0}},
                          Case{"keeps the start's depth", {0, 5, 3}, {4, 5, 9}, {2, 1, 3}},
                          // -dx/dy would overflow to infinity here.
                          Case{"all but level: no overflow", {0, 0, 0}, {4, 1e-39f, 0}, {-2, 0, 0}}}) {
        SCOPED_TRACE(c.what);
        ExpectNear(TransformExtension::ArcControlPoint(c.start, c.end), c.control);
    }
}

TEST_F(CurveTweenTest, DurationGrowsWithDistanceBetweenItsBounds) {
    for (auto [distance, seconds] : std::initializer_list<std::pair<float, float>>{
             {0, 0.5f}, {7.5f, 0.85f}, {15, 1.2f}, {40, 1.2f}}) {
        SCOPED_TRACE(distance);
        // Only x and y count.
        EXPECT_NEAR(TransformExtension::FlightDuration({1, 2, 0}, {1 + distance, 2, 50}, 0.5f, 1.2f), seconds, 1e-5);
    }
    EXPECT_NEAR(TransformExtension::FlightDuration({0, 0, 0}, {0, 30, 0}, 0.5f, 1.4f), 1.4f, 1e-5);
}

TEST_F(CurveTweenTest, WorldFlightFollowsTheCurveUnderAMovedParent) {
    engine::Transform* parent = Node({3, -1, 0});
    parent->SetLocalScale({2, 2, 1});
    engine::Transform* card = Node({0, 5, 1});
    card->SetParent(parent, true);
    engine::Tween flight = TransformExtension::DOBeizer(card, {6, 5, 7});
    // 6 units: lerp(0.5, 1.2, 6 / 15) s; the end keeps the start's z.
    const float duration = 0.5f + 0.7f * 6 / 15;
    EXPECT_NEAR(flight.Duration(), duration, 1e-5);
    const std::vector<Vector3> curve{{0, 5, 1}, {3, -1, 1}, {6, 5, 1}};
    float done = 0;
    for (float fraction : {0.25f, 0.5f, 1.0f}) {
        SCOPED_TRACE(fraction);
        Step(duration * (fraction - done));
        done = fraction;
        ExpectNear(card->position(), At(curve, fraction), 2e-3f);
    }
}

TEST_F(CurveTweenTest, StepCallbackSeesEachPointBeforeTheNodeMoves) {
    engine::Transform* node = Node({0, 0, 0});
    std::vector<Vector3> points, positions;
    TransformExtension::DOBeizer(node, {{0, 0, 0}, {5, 10, 0}, {10, 0, 0}}, 0.5f, [&](Vector3 p) {
        points.push_back(p);
        positions.push_back(node->position());
    });
    for (int i = 0; i < 5; ++i) Step(0.1);
    ASSERT_EQ(points.size(), 5u);
    ExpectNear(points.back(), {10, 0, 0});
    for (std::size_t i = 1; i < points.size(); ++i) ExpectNear(positions[i], points[i - 1]);
}

TEST_F(CurveTweenTest, AFlightEndsSilentlyWithItsNode) {
    engine::Transform* node = Node({0, 0, 0});
    int steps = 0;
    engine::Tween flight = TransformExtension::DOBeizer(node, {{0, 0, 0}, {5, 10, 0}, {10, 0, 0}}, 1.0f,
                                                        [&](Vector3) { ++steps; });
    Step(0.1);
    engine::Object::Destroy(node->gameObject());
    Step(0.1);
    Step(0.1);
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(flight.IsActive());
}

TEST_F(CurveTweenTest, LocalHopBulgesATenthAndKeepsItsDepth) {
    engine::Transform* parent = Node({100, 100, 0});
    engine::Transform* card = Node({0, 0, 0});
    card->SetParent(parent, false);
    card->SetLocalPosition({0, 0, 3});
    TransformExtension::DOLocalBeizer(card, {10, 0, -4}, 1.0f);
    // Level chord of 10: control (5, -1, 3); at half time the curve is at t = 0.5.
    Step(0.5);
    ExpectNear(card->localPosition(), {5, -0.5f, 3});
    Step(0.5);
    ExpectNear(card->localPosition(), {10, 0, 3});
}

TEST_F(CurveTweenTest, ButterflyTurnsToItsHeadingThenFliesFacingAlongTheCurve) {
    engine::Transform* node = Node({0, 0, 0});
    const Vector3 end{9, 0, 0};
    const Vector3 offset{0, 0, 90};
    engine::Tween flight = TransformExtension::DOBeizerButterfly(node, end, offset);
    // Level chord of 9 from the origin: control (4.5, -9); the heading turns
    // the right axis towards the curve at t = 0.01 (down and right).
    const std::vector<Vector3> curve{{0, 0, 0}, {4.5f, -9, 0}, end};
    const Vector3 towards = MathHelper::Beizer(curve, 0.01f);
    const Vector3 facing = MathHelper::Angle({0, 0, 0}, towards, {1, 0, 0}) + offset;
    const float downward = std::atan2(towards.y, towards.x) * engine::Mathf::Rad2Deg;
    EXPECT_NEAR(std::fmod(facing.z - offset.z - downward, 360.0f), 0, 1e-2);
    const float turn = facing.magnitude() / 360;
    const float fly = 0.5f + 0.9f * 9 / 15;
    EXPECT_NEAR(flight.Duration(), turn + fly, 1e-4);

    Step(turn - 1e-4);
    EXPECT_NEAR(node->eulerAngles().z, std::fmod(facing.z, 360.0f), 0.1);
    ExpectNear(node->position(), {0, 0, 0});
    // Half way (in small frames) the curve runs level: the node faces right
    // plus the offset.
    for (int i = 0; i < 100; ++i) Step((fly / 2 + 1e-4) / 100);
    ExpectNear(node->position(), At(curve, 0.5f), 2e-3f);
    EXPECT_NEAR(node->eulerAngles().z, 90, 3);
    for (int i = 0; i < 100; ++i) Step(fly / 2 / 100);
    Step(0.01);
    ExpectNear(node->position(), end);
    EXPECT_FALSE(flight.IsActive());
}

}  // namespace
