// The preset pulses, scale and move chains and turns, as timelines on the
// manual clock.
#include "BindingFixture.h"

#include "engine/core/Mathf.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "framework/TransformExtension.h"
#include "support/NearExpect.h"

#include <cmath>
#include <functional>
#include <vector>

using engine::Vector3;
using spider::testing::ExpectNear;
using Tarnwick::Extensions::TransformExtension;

namespace {

// Each test names moments on a timeline and the value due at each. Most moments are ends of legs,
// where the easing has no influence; those inside a leg pin down the ease.
class PresetTweenTest : public spider::testing::BindingFixture {
protected:
    engine::Transform* Node() { return engine::GameObject::Create("node")->transform(); }

    // A moment and the value expected then. Times count from the start of the timeline, not from
    // the moment before.
    struct Instant {
        double at;  // seconds from the start
        Vector3 value;
    };
    // Steps to each instant in turn and compares what `read` gives there.
    void ExpectTimeline(const std::vector<Instant>& instants, const std::function<Vector3()>& read) {
        double now = 0;
        for (const Instant& i : instants) {
            SCOPED_TRACE(i.at);
            // Steps by the difference: moments 0.2 and 0.3 give steps of 0.2 and 0.1. A moment
            // that is not later is checked without stepping.
            if (i.at > now) Step(i.at - now);
            now = i.at;
            ExpectNear(read(), i.value);
        }
    }
};

TEST_F(PresetTweenTest, BreatheTimelines) {
    engine::Transform* both = Node();
    engine::Transform* tall = Node();
    // A z of 2 differs from the 1 that x and y return to, so a pulse that wrote z as well would
    // show.
    both->SetLocalScale({1, 1, 2});
    tall->SetLocalScale({1, 1, 2});
    TransformExtension::DOBreathe(both);
    TransformExtension::DOBreatheY(tall);
    double now = 0;
    struct Row {
        double at;
        Vector3 both, tall;
    };
    // Three legs of 0.1 s: first narrow and tall, then wide and low, then back to 1. The Y form
    // follows the same heights while x stays at 1.
    for (const Row& r : {Row{0.1, {0.95f, 1.05f, 2}, {1, 1.05f, 2}}, Row{0.2, {1.05f, 0.95f, 2}, {1, 0.95f, 2}},
                         Row{0.3, {1, 1, 2}, {1, 1, 2}}}) {
        SCOPED_TRACE(r.at);
        // One step moves both nodes, as they share the world's clock; that is why the rows hold
        // two values.
        Step(r.at - now);
        now = r.at;
        ExpectNear(both->localScale(), r.both);
        ExpectNear(tall->localScale(), r.tall);
    }
    // After the last leg nothing is left running under the node's id.
    EXPECT_FALSE(engine::TweenManager::Get().IsTweening(both->GetInstanceID()));
}

TEST_F(PresetTweenTest, BreatheStopsByTheNodesInstanceId) {
    engine::Transform* node = Node();
    TransformExtension::DOBreathe(node);
    Step(0.05);
    EXPECT_TRUE(engine::TweenManager::Get().IsTweening(node->GetInstanceID()));
    // The true asks for completion, so the node, caught at 0.05 s inside the first leg, jumps to
    // the final scale of 1. The result is the number of tweens ended.
    EXPECT_EQ(engine::TweenManager::Get().Kill(node->GetInstanceID(), true), 1);
    ExpectNear(node->localScale(), {1, 1, 1});
}

TEST_F(PresetTweenTest, ScaleChainsStartAtOnceAndPassTheMiddle) {
    engine::Transform* uniform = Node();
    TransformExtension::DOScale(uniform, 0.5f, 1.2f, 0.2f, 1, 0.1f);
    // Checked before any step: the starting scale is set by the call itself, not by the first
    // update.
    ExpectNear(uniform->localScale(), {0.5f, 0.5f, 0.5f});
    ExpectTimeline({{0.2, {1.2f, 1.2f, 1.2f}}, {0.3, {1, 1, 1}}}, [&] { return uniform->localScale(); });

    engine::Transform* axes = Node();
    TransformExtension::DOScale(axes, Vector3{0, 0, 1}, Vector3{2, 1, 1}, 0.1f, Vector3{1, 1, 1}, 0.1f);
    ExpectNear(axes->localScale(), {0, 0, 1});
    ExpectTimeline({{0.1, {2, 1, 1}}, {0.2, {1, 1, 1}}}, [&] { return axes->localScale(); });

    engine::Transform* tall = Node();
    TransformExtension::DOScaleY(tall, 0.5f, 1.5f, 0.1f, 1, 0.1f);
    // The start applies to all three axes, but the legs move y alone, so x and z stay at 0.5 to
    // the end.
    ExpectNear(tall->localScale(), {0.5f, 0.5f, 0.5f});
    ExpectTimeline({{0.1, {0.5f, 1.5f, 0.5f}}, {0.2, {0.5f, 1, 0.5f}}}, [&] { return tall->localScale(); });
}

TEST_F(PresetTweenTest, LocalMoveChainsEaseEachLegNotTheWhole) {
    engine::Transform* node = Node();
    TransformExtension::DOLocalMove(node, {100, 0, 0}, 0.2f, {100, 50, 0}, 0.2f, {0, 0, 0}, 0.4f);
    // OutQuad at one half is 0.75. So x is 75 at 0.1 s, and at 0.6 s, half way through the 0.4 s
    // return, a quarter remains: (25, 12.5). One ease across the whole chain would not reach the
    // corners at 0.2 and 0.4 s.
    const float outQuadHalf = engine::EvaluateEase(engine::Ease::OutQuad, 0.5f);
    ExpectTimeline({{0.1, {100 * outQuadHalf, 0, 0}},
                    {0.2, {100, 0, 0}},
                    {0.4, {100, 50, 0}},
                    {0.6, {100 * (1 - outQuadHalf), 50 * (1 - outQuadHalf), 0}},
                    {0.8, {0, 0, 0}}},
                   [&] { return node->localPosition(); });

    engine::Transform* two = Node();
    TransformExtension::DOLocalMove(two, {0, 10, 0}, 0.1f, {0, 10, 5}, 0.1f);
    ExpectTimeline({{0.1, {0, 10, 0}}, {0.2, {0, 10, 5}}}, [&] { return two->localPosition(); });
}

TEST_F(PresetTweenTest, ShakeRotateZSwingsAroundTheStartAndEndsThere) {
    engine::Transform* node = Node();
    node->SetEulerAngles({0, 0, 30});
    TransformExtension::DOShakeRotateZ(node, 10, 3, 1.0f);
    // OutQuad progress p: at 0.5 s p = 0.75, sin(0.75 * 3 pi) = sin(2.25 pi).
    const float atHalf = 30 + 10 * std::sin(0.75f * 3 * engine::Mathf::PI);
    // At the end p is 1 and sin(3 pi) is 0, which brings the angle back to 30.
    ExpectTimeline({{0.5, {0, 0, atHalf}}, {1.0, {0, 0, 30}}}, [&] { return node->eulerAngles(); });
}

TEST_F(PresetTweenTest, RotateZTweensZAloneFromWhereItIs) {
    engine::Transform* node = Node();
    node->SetEulerAngles({0, 0, 20});
    TransformExtension::DORotateZ(node, 100, 1.0f);
    node->SetEulerAngles({0, 0, 40});  // moved before the first step: the tween starts here
    // From 40 the half-time value is 40 + 60 * 0.75 = 85; a start captured at the call would give
    // 20 + 80 * 0.75 = 80.
    ExpectTimeline({{0.5, {0, 0, 40 + 60 * 0.75f}}, {1.0, {0, 0, 100}}}, [&] { return node->eulerAngles(); });
}

}  // namespace
