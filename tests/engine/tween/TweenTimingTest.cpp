/*
 * Checks when tweens start, advance and end, and which values they show on the way. Tests create a
 * tween, step the world by fixed amounts and compare the node after each step. Time left over from
 * a delay or a loop carries on within the same step, so the results depend on the total time and
 * not on how it is cut up. Values on the way are compared with a tolerance, while end values are
 * mostly compared exactly. Delays, time scale, loop types and value types are covered in turn.
 */
#include "TweenFixture.h"

#include "engine/core/Color.h"
#include "engine/core/Mathf.h"

using namespace engine;
using spider::testing::Trace;

namespace {

class TweenTimingTest : public spider::testing::TweenFixture {};

}  // namespace

TEST_F(TweenTimingTest, AMoveOfPointThreeSecondsEndsOnTheThirdTenthOfASecond) {
    Transform* t = Node();
    DOLocalMove(t, {30, 0, 0}, 0.3f).SetEase(Ease::Linear).OnComplete(MarkFrame("done"));
    Step(0.1);
    EXPECT_NEAR(t->localPosition().x, 10, 1e-4);
    Step(0.1);
    EXPECT_NEAR(t->localPosition().x, 20, 1e-4);
    EXPECT_TRUE(trace.empty());
    // Rounding can leave the sum of three steps a hair short of 0.3f; the tween must still end in
    // this frame and not in a fourth.
    Step(0.1);
    EXPECT_EQ(t->localPosition(), (Vector3{30, 0, 0}));
    EXPECT_EQ(trace, (Trace{"done@3"}));
}

TEST_F(TweenTimingTest, SixtiethsOfASecondLandOnTheEndWithoutAnExtraFrame) {
    Transform* t = Node();
    DOLocalMove(t, {1, 0, 0}, 0.3f).OnComplete(MarkFrame("done"));
    // 0.3 s is 18 sixtieths, so 17 frames must not finish it and the next one must.
    Step(1.0 / 60.0, 17);
    EXPECT_TRUE(trace.empty());
    Step(1.0 / 60.0);
    EXPECT_EQ(trace, (Trace{"done@18"}));
    EXPECT_EQ(t->localPosition().x, 1.0f);
}

TEST_F(TweenTimingTest, DefaultEaseIsOutQuadAndDefaultAutoKillEndsTheTween) {
    Transform* t = Node();
    Tween tw = DOLocalMoveX(t, 100, 1.0f);
    Step(0.5);
    // OutQuad at half time is 1 - 0.5^2 = 0.75; a linear default would give 50.
    EXPECT_NEAR(t->localPosition().x, 75, 1e-3);
    Step(0.5);
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTimingTest, FirstStepIsTheFrameOfCreationUnlessMadeDuringTheTweenPhase) {
    Transform* a = Node("a");
    Transform* b = Node("b");
    // a is made between frames; b in a's first callback (inside the tween phase).
    DOLocalMoveX(a, 10, 1.0f).SetEase(Ease::Linear).OnStart([&] {
        DOLocalMoveX(b, 10, 1.0f).SetEase(Ease::Linear);
    });
    Step(0.1);
    EXPECT_NEAR(a->localPosition().x, 1, 1e-4);
    // A tween made while tweens are being stepped waits for the next frame, so b has moved by one
    // step after two frames.
    EXPECT_EQ(b->localPosition().x, 0);
    Step(0.1);
    EXPECT_NEAR(b->localPosition().x, 1, 1e-4);
}

TEST_F(TweenTimingTest, DelayLeftoverCarriesIntoTheTweenAndStartValuesAreReadAfterTheDelay) {
    Transform* t = Node();
    DOLocalMoveX(t, 10, 1.0f).SetEase(Ease::Linear).SetDelay(0.25f).OnStart(MarkFrame("start"));
    Step(0.2);
    t->SetLocalPosition({5, 0, 0});  // moved during the delay: the tween starts from here
    Step(0.2);
    EXPECT_EQ(trace, (Trace{"start@2"}));
    // Of the 0.4 s played, 0.25 s went to the delay and 0.15 s to the tween. It covers the 5 units
    // from the new position to 10, not the full 10 from the old one.
    EXPECT_NEAR(t->localPosition().x, 5 + 5 * 0.15f, 1e-4);
}

TEST_F(TweenTimingTest, ScaledTweensStopWithTimeScaleZeroUnscaledOnesRunOn) {
    Transform* scaled = Node("s");
    Transform* unscaled = Node("u");
    DOScale(scaled, 2.0f, 1.0f).SetEase(Ease::Linear);
    DOScale(unscaled, 2.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    // The scale is set after both tweens were made, so it has to be applied while stepping and not
    // fixed at creation.
    Time::setTimeScale(0);
    Step(0.5);
    EXPECT_EQ(scaled->localScale().x, 1.0f);
    EXPECT_NEAR(unscaled->localScale().x, 1.5f, 1e-4);
    Time::setTimeScale(0.5f);
    Step(0.5);
    // The 0.5 s step counts as 0.25 s for the scaled tween, which had not moved while the scale
    // was 0.
    EXPECT_NEAR(scaled->localScale().x, 1.25f, 1e-4);
}

TEST_F(TweenTimingTest, RelativeAndFromForms) {
    Transform* rel = Node("rel");
    Transform* from = Node("from");
    rel->SetLocalPosition({5, 0, 0});
    from->SetLocalPosition({5, 0, 0});
    // The relative form takes 10 as a distance, 5 to 15. The From form swaps the ends: it sets off
    // from 20 and goes back to the 5 the node had before the call.
    DOLocalMoveX(rel, 10, 1.0f).SetRelative().SetEase(Ease::Linear);
    DOLocalMoveX(from, 20, 1.0f).From().SetEase(Ease::Linear);
    EXPECT_EQ(from->localPosition().x, 20);  // jumps to the from value at once
    Step(0.5);
    EXPECT_NEAR(rel->localPosition().x, 10, 1e-4);
    EXPECT_NEAR(from->localPosition().x, 12.5f, 1e-4);
    Step(0.5);
    EXPECT_EQ(rel->localPosition().x, 15);
    EXPECT_EQ(from->localPosition().x, 5);
}

TEST_F(TweenTimingTest, LoopTypes) {
    struct Case {
        LoopType type;
        // An inner loop boundary already shows the next loop's start, which is why Restart reads 0
        // and not 10 after 1 s.
        float at[5];  // x after each 0.5 s, a 1 s tween 0 -> 10, three loops
    };
    const Case cases[] = {
        {LoopType::Restart, {5, 0, 5, 0, 5}},
        {LoopType::Yoyo, {5, 10, 5, 0, 5}},
        {LoopType::Incremental, {5, 10, 15, 20, 25}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Transform* t = Node();
        int steps = 0;
        Tween tw = DOLocalMoveX(t, 10, 1.0f).SetEase(Ease::Linear).SetLoops(3, c.type).OnStepComplete([&] { ++steps; });
        for (float expected : c.at) {
            Step(0.5);
            EXPECT_NEAR(t->localPosition().x, expected, 1e-4);
        }
        // 2.5 s have passed, so two loop ends are behind and the third comes with the next step.
        EXPECT_EQ(steps, 2);
        Step(0.5);
        EXPECT_EQ(steps, 3);
        EXPECT_FALSE(tw.IsActive());
        // At the very end the last loop's own end value stays. Yoyo finishes at 10 because three
        // is odd, and Incremental has added 10 three times.
        EXPECT_NEAR(t->localPosition().x, c.type == LoopType::Yoyo ? 10 : (c.type == LoopType::Restart ? 10 : 30), 1e-4);
    }
}

TEST_F(TweenTimingTest, EndlessYoyoKeepsSwingingAndCountsEveryLoop) {
    Transform* t = Node();
    int steps = 0;
    Tween tw = DOLocalMoveY(t, 1, 0.25f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    // A loop of 0.25 s is no multiple of the 0.1 s step, so some loops end in the middle of a step
    // and their remainder must not be lost. After 40 loops, an even number, the swing is back at
    // 0.
    Step(0.1, 100);  // 10 s: 40 loops
    EXPECT_EQ(steps, 40);
    EXPECT_TRUE(tw.IsPlaying());
    EXPECT_NEAR(t->localPosition().y, 0, 1e-4);
    Step(0.1);
    EXPECT_NEAR(t->localPosition().y, 0.4f, 1e-4);
    // The duration counts the loops, so an endless tween has no finite one.
    EXPECT_TRUE(std::isinf(tw.Duration()));
}

TEST_F(TweenTimingTest, AVeryLargeStepEndsTweensAndCountsEveryLoopOnce) {
    Transform* t = Node();
    int steps = 0;
    DOLocalMoveX(t, 10, 0.3f).SetLoops(5, LoopType::Yoyo).OnStepComplete([&] { ++steps; }).OnComplete(Mark("done"));
    // Five loops take 1.5 s; the rest of the step is dropped. An odd number of yoyo loops ends on
    // the far side, at 10.
    Step(1000.0);
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(trace, (Trace{"done"}));
    EXPECT_EQ(t->localPosition().x, 10);
}

TEST_F(TweenTimingTest, GetterSetterTweensOfWholeNumbersColoursAndVirtualValues) {
    int coins = 0;
    Color colour = Color::black();
    std::vector<float> seen;
    DOTo([&] { return coins; }, [&](int v) { coins = v; }, 1000, 1.0f).SetEase(Ease::Linear);
    DOTo([&] { return colour; }, [&](const Color& c) { colour = c; }, Color::white(), 1.0f).SetEase(Ease::Linear);
    DOVirtual(0.0f, 1.0f, 0.5f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    Step(0.3336);
    // 1000 * 0.3336 is 333.6, which cutting off the fraction would turn into 333.
    EXPECT_EQ(coins, 334);  // rounds to the nearest
    EXPECT_NEAR(colour.g, 0.3336f, 1e-4);
    Step(0.6664);
    EXPECT_EQ(coins, 1000);
    EXPECT_EQ(colour, Color::white());
    // One call for each step: the second step passes the 0.5 s end and hands over exactly 1.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen.back(), 1.0f);
}

TEST_F(TweenTimingTest, RotationTakesTheShortWayOrTurnsBeyond360) {
    Transform* fast = Node("fast");
    Transform* turns = Node("turns");
    fast->SetLocalEulerAngles({0, 0, 350});
    DOLocalRotate(fast, {0, 0, 10}, 1.0f).SetEase(Ease::Linear);
    DOLocalRotate(turns, {0, 0, 720}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    // Sum the turning frame by frame (45 degrees a frame).
    float turned = 0, last = 0;
    for (int i = 0; i < 16; ++i) {
        Step(0.0625);
        float z = turns->localEulerAngles().z;
        // Angles read back are wrapped, so the turning is summed from differences. DeltaAngle
        // gives the shorter way round, which is right as long as a frame turns by less than 180
        // degrees.
        turned += Mathf::DeltaAngle(last, z);
        last = z;
        if (i == 7) {
            EXPECT_NEAR(Mathf::DeltaAngle(0, fast->localEulerAngles().z), 0, 1e-2);  // via 0, not 180
        }
    }
    EXPECT_NEAR(turned, 720, 1e-2);
    EXPECT_NEAR(Mathf::DeltaAngle(10, fast->localEulerAngles().z), 0, 1e-3);
}

TEST_F(TweenTimingTest, AxisTweensOfOneNodeRunTogether) {
    Transform* t = Node();
    t->SetLocalScale({0.85f, 0.85f, 1});
    // Both tweens write to the same scale vector. Each may change its own axis alone; writing back
    // a whole vector kept from the start would undo the other's progress.
    DOScaleX(t, 1.1f, 0.25f).SetEase(Ease::Linear);
    DOScaleY(t, 1.1f, 0.3f).SetEase(Ease::Linear);
    Step(0.25);
    EXPECT_NEAR(t->localScale().x, 1.1f, 1e-5);
    EXPECT_LT(t->localScale().y, 1.1f);
    Step(0.05);
    EXPECT_NEAR(t->localScale().y, 1.1f, 1e-5);
    EXPECT_EQ(t->localScale().z, 1);
}

TEST_F(TweenTimingTest, AnchoredPositionAxes) {
    auto* rt = GameObject::CreateUI("panel")->rectTransform();
    rt->SetAnchoredPosition({3, -400});
    DOAnchorPosY(rt, 150, 0.25f);
    Step(0.25);
    // The x of 3 set before must survive a tween of y.
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{3, 150}));
}
