/*
 * Checks what happens to running, paused, nested, looping and finished tweens when the object they
 * move is destroyed or the whole world goes away. The pattern is to start tweens with marking
 * callbacks, destroy something between steps or from inside a callback, step on, and then look at
 * the handle and the trace. A tween whose target is gone ends without OnComplete or OnKill, yet a
 * routine awaiting it still resumes.
 */
#include "engine/scene/routine/Routine.h"
#include "TweenFixture.h"

using namespace engine;
using spider::testing::Trace;

namespace {

class TweenEdgeCaseTest : public spider::testing::TweenFixture {};

// Leaves one entry when the tween ends, however it ends. The tween handle is taken by value and so
// lives in the coroutine's frame, while the trace is a reference and must outlive the routine.
Routine AwaitTween(Trace& trace, Tween tween) {
    co_await tween;
    trace.push_back("resumed@" + std::to_string(Time::frameCount()));
}

}  // namespace

TEST_F(TweenEdgeCaseTest, APausedTweenEndsWhenItsTargetIsDestroyed) {
    Transform* node = Node();
    // The waiter sits on an object of its own, so destroying the target does not take the
    // routine's owner with it.
    auto* waiter = GameObject::Create("waiter")->AddComponent<Component>();
    Tween tween = DOLocalMove(node, {1, 0, 0}, 1.0f).OnKill(Mark("kill"));
    waiter->StartCoroutine(AwaitTween(trace, tween));
    Step();
    tween.Pause();
    Object::Destroy(node->gameObject());
    // These are frames 2 to 4, and the routine resumes in frame 3. The pause must not keep the
    // tween from noticing that its target is gone.
    Step(1.0 / 60, 3);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Tweens().ActiveCount(), 0);
    EXPECT_EQ(trace, Trace{"resumed@3"});  // the waiting routine goes on; no OnKill
}

TEST_F(TweenEdgeCaseTest, ARoutineAwaitingATweenResumesWhenTheTargetDies) {
    Transform* node = Node();
    auto* waiter = GameObject::Create("waiter")->AddComponent<Component>();
    Tween tween = DOLocalMove(node, {1, 0, 0}, 1.0f);
    waiter->StartCoroutine(AwaitTween(trace, tween));
    Step();
    Object::Destroy(node->gameObject());
    Step(1.0 / 60, 3);
    EXPECT_EQ(trace.size(), 1u);
}

TEST_F(TweenEdgeCaseTest, ATargetDestroyedMidSequenceEndsTheSequenceSilently) {
    Transform* a = Node("a");
    Transform* b = Node("b");
    Sequence seq = Sequence::Create();
    // The first tween's completion at 0.1 s destroys the target of the second at the very moment
    // that one is due to start. Neither its OnStart nor the later callbacks of the sequence may
    // run.
    seq.Append(DOLocalMove(a, {1, 0, 0}, 0.1f).OnComplete([&] { Object::DestroyImmediate(b->gameObject()); }))
        .Append(DOLocalMove(b, {1, 0, 0}, 0.1f).OnStart(Mark("b start")))
        .AppendCallback(Mark("after"))
        .OnComplete(Mark("done"))
        .OnKill(Mark("kill"));
    Step(0.05, 6);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(trace, Trace{});
}

TEST_F(TweenEdgeCaseTest, CallbacksDestroyingTheirOwnTargetImmediately) {
    Transform* node = Node();
    Tween tween = DOLocalMove(node, {1, 0, 0}, 0.5f)
                      .SetLoops(3)
                      .OnUpdate([&] { Object::DestroyImmediate(node->gameObject()); })
                      .OnComplete(Mark("complete"));
    // One step covers all three loops (1.5 s), but the target dies in the first update, so the
    // tween has to look at its target again after calling back.
    Step(2.0);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(trace, Trace{});
}

TEST_F(TweenEdgeCaseTest, WorldTeardownWithLiveTweensSequencesAndRoutines) {
    Transform* node = Node();
    auto* waiter = node->gameObject()->AddComponent<Component>();
    Sequence seq = Sequence::Create();
    // The OnKill calls KillAll, which may come back into the manager while it is itself ending
    // tweens.
    seq.Append(DOLocalMove(node, {1, 0, 0}, 1.0f)).OnKill([&] { Tweens().KillAll(); });
    Tween other = DOLocalMove(Node("b"), {1, 0, 0}, 1.0f).OnKill(Mark("kill"));
    waiter->StartCoroutine(AwaitTween(trace, other));
    DelayedCall(5.0f, [&] { Object::Destroy(node->gameObject()); });
    Step();
    world.reset();
    // The handles outlive the world and must still answer. The trace is not compared, so nothing
    // is fixed here about which callbacks run during teardown.
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FALSE(other.IsActive());
}

TEST_F(TweenEdgeCaseTest, AKeptCompleteTweenEndsWhenItsTargetIsDestroyed) {
    Transform* node = Node();
    // Without auto-kill the finished tween stays active, so the death of its target is what has to
    // end it.
    Tween tween = DOLocalMove(node, {1, 0, 0}, 0.1f).SetAutoKill(false);
    Step(0.2);
    ASSERT_TRUE(tween.IsComplete());
    Object::Destroy(node->gameObject());
    Step(1.0 / 60, 2);
    EXPECT_FALSE(tween.IsActive());
}
