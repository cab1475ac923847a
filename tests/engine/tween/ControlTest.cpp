/*
 * Checks how tweens and sequences end, pause, restart and wait, by stepping time frame by frame
 * and comparing the trace of callbacks and the transform values. Mark builds a callback that adds
 * its name to the trace, and MarkFrame adds the frame number too. Tests set up tweens first and
 * then call Step, which moves the targets and fires the callbacks that are due. Several tests act
 * on a tween from inside its own callback, where the order of the trace entries is what counts.
 */
#include "TweenFixture.h"

#include "engine/scene/routine/Routine.h"

using namespace engine;
using spider::testing::Trace;

namespace {

class ControlTest : public spider::testing::TweenFixture {
protected:
    // Moves x to 10 at an even pace, so from 0 and with the default duration x is ten times the
    // elapsed seconds: 0.5 s gives 5. Completing leaves name.complete and then name.kill in the
    // trace; a plain Kill leaves name.kill alone.
    Tween Traced(Transform* t, const std::string& name, float duration = 1.0f) {
        return DOLocalMoveX(t, 10, duration)
            .SetEase(Ease::Linear)
            .OnComplete(Mark(name + ".complete"))
            .OnKill(Mark(name + ".kill"));
    }
};

}  // namespace

TEST_F(ControlTest, KillAndCompleteDifferInValueAndCallbacks) {
    Transform* a = Node("a");
    Transform* b = Node("b");
    Transform* c = Node("c");
    Tween killed = Traced(a, "a");
    Tween completed = Traced(b, "b");
    Tween killedCompleting = Traced(c, "c");
    Step(0.5);
    killed.Kill();
    completed.Complete();
    killedCompleting.Kill(true);
    EXPECT_EQ(trace, (Trace{"a.kill", "b.complete", "b.kill", "c.complete", "c.kill"}));
    EXPECT_NEAR(a->localPosition().x, 5, 1e-4);
    EXPECT_EQ(b->localPosition().x, 10);
    EXPECT_EQ(c->localPosition().x, 10);
    for (const Tween* t : {&killed, &completed, &killedCompleting}) EXPECT_FALSE(t->IsActive());
    // A dead handle is harmless.
    killed.Kill(true);
    completed.Complete();
    // Calls chained on a dead handle do nothing: Restart does not bring the tween back and the
    // late callback does not fire, so the trace keeps its five entries.
    killed.SetEase(Ease::InBack).OnComplete(Mark("late")).Restart();
    Step(1.0);
    EXPECT_EQ(trace.size(), 5u);
    EXPECT_EQ(Tweens().ActiveCount(), 0);
}

TEST_F(ControlTest, CompletingASequenceRunsWhatIsLeftOnceAndKeepsUnfinishedOnesAlive) {
    Transform* t = Node();
    Sequence seq = Sequence::Create();
    seq.Append(DOScaleX(t, 0, 0.1f))
        .AppendCallback(Mark("repaint"))
        .Append(DOScaleX(t, 1, 0.1f))
        .SetAutoKill(false)
        .OnComplete(Mark("done"));
    // 0.05 s is halfway through the first scaling, so Complete still has the callback and the
    // second scaling to run. The second Complete finds nothing left and fires nothing.
    Step(0.05);
    seq.Complete();
    seq.Complete();
    EXPECT_EQ(trace, (Trace{"repaint", "done"}));
    EXPECT_EQ(t->localScale().x, 1);
    EXPECT_TRUE(seq.IsActive());
    EXPECT_TRUE(seq.IsComplete());
    seq.Restart();
    EXPECT_EQ(t->localScale().x, 1);  // the first step's start value
    Step(0.1);
    EXPECT_EQ(t->localScale().x, 0);
}

TEST_F(ControlTest, AKilledTweenIsInactiveAtOnceEvenInsideItsOwnCallbacks) {
    Transform* t = Node();
    Tween tw;
    // Starts true so that the check at the end also fails if OnKill does not run.
    bool activeInOnKill = true;
    // The callbacks capture tw by reference, so they see the handle assigned here and not the
    // empty one declared above.
    tw = DOLocalMoveX(t, 10, 1.0f)
             .OnUpdate([&] {
                 trace.push_back("update");
                 tw.Kill();
                 trace.push_back(tw.IsActive() ? "active" : "inactive");
             })
             .OnKill([&] { activeInOnKill = tw.IsActive(); })
             .OnComplete(Mark("complete"));
    Step(0.1, 3);
    EXPECT_EQ(trace, (Trace{"update", "inactive"}));
    EXPECT_FALSE(activeInOnKill);
}

TEST_F(ControlTest, ANestedCallbackKillingItsSequenceStopsEverythingAfterIt) {
    Transform* t = Node();
    Sequence seq = Sequence::Create();
    seq.AppendCallback(Mark("first"))
        .AppendCallback([&] { seq.Kill(); })
        .AppendCallback(Mark("never"))
        .Append(DOLocalMoveX(t, 10, 0.1f).OnStart(Mark("never either")))
        .OnComplete(Mark("no complete"))
        .OnKill(Mark("killed"));
    // One second is longer than the whole sequence, so what is absent from the trace was stopped
    // by the Kill and not by lack of time.
    Step(1.0);
    EXPECT_EQ(trace, (Trace{"first", "killed"}));
    EXPECT_EQ(t->localPosition().x, 0);
}

TEST_F(ControlTest, CompletingItsOwnSequenceFromACallbackFiresEachRemainingCallbackOnce) {
    Transform* t = Node();
    Sequence seq = Sequence::Create();
    seq.AppendCallback([&] {
           trace.push_back("a");
           seq.Complete();
           // Two ending calls in a row from inside the sequence must not run the remaining steps
           // twice. b, c, move and done each fire once, though the 0.1 s frame is far shorter than
           // the interval and the move.
           seq.Kill(true);
       })
        .AppendCallback(Mark("b"))
        .AppendInterval(1.0f)
        .AppendCallback(Mark("c"))
        .Append(DOLocalMoveX(t, 10, 1.0f).OnComplete(Mark("move")))
        .OnComplete(Mark("done"))
        .OnKill(Mark("kill"));
    Step(0.1);
    EXPECT_EQ(trace, (Trace{"a", "b", "c", "move", "done", "kill"}));
    EXPECT_EQ(t->localPosition().x, 10);
}

TEST_F(ControlTest, RestartFromOnCompleteReplaysInsteadOfDying) {
    Transform* t = Node();
    int completions = 0;
    Tween tw;
    tw = DOLocalMoveX(t, 10, 0.2f).SetEase(Ease::Linear).OnComplete([&] {
        if (++completions < 3) tw.Restart();
    });
    // Two frames of 0.1 s finish the 0.2 s tween once, and OnComplete rewinds it. Four more frames
    // finish it twice more; the third completion does not restart, so the tween ends.
    Step(0.1, 2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(t->localPosition().x, 0);  // rewound
    EXPECT_TRUE(tw.IsActive());
    Step(0.1, 4);
    EXPECT_EQ(completions, 3);
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(ControlTest, CallbacksMayStartAndKillOtherTweens) {
    Transform* t = Node();
    Tween second;
    DOLocalMoveX(t, 10, 0.1f).OnComplete([&] {
        Tweens().Kill(t);  // already finished: nothing but itself, which is ending anyway
        second = DOLocalMoveY(t, 10, 0.1f).SetEase(Ease::Linear).OnKill(Mark("second.kill"));
    });
    Step(0.1);
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(t->localPosition().y, 0);  // made during the tween phase: starts next frame
    Step(0.05);
    EXPECT_NEAR(t->localPosition().y, 5, 1e-4);
    Step(0.05);
    EXPECT_EQ(trace, (Trace{"second.kill"}));
}

TEST_F(ControlTest, IdsOfEachKindAndTargets) {
    Transform* a = Node("a");
    Transform* b = Node("b");
    Traced(a, "num").SetId(42);
    Traced(a, "text").SetId("______effect_42");
    Traced(b, "obj").SetId(a);  // an object as id, on another target
    Traced(b, "plain");
    EXPECT_TRUE(Tweens().IsTweening(42));
    // A number and a string with the same digits are different ids.
    EXPECT_FALSE(Tweens().IsTweening("42"));
    EXPECT_FALSE(Tweens().IsTweening(43));
    EXPECT_EQ(Tweens().Kill(42), 1);
    EXPECT_FALSE(Tweens().IsTweening(42));
    // The object reaches tweens targeting it and those carrying it as id.
    EXPECT_EQ(Tweens().Complete(a), 2);
    EXPECT_EQ(trace, (Trace{"num.kill", "text.complete", "text.kill", "obj.complete", "obj.kill"}));
    EXPECT_TRUE(Tweens().IsTweening(b));
    EXPECT_EQ(Tweens().KillAll(), 1);
    EXPECT_EQ(Tweens().ActiveCount(), 0);
}

TEST_F(ControlTest, PauseByIdAndGotoWithoutCallbacks) {
    Transform* t = Node();
    Tween tw = Traced(t, "t").SetId("walk");
    Step(0.25);
    EXPECT_EQ(Tweens().Pause("walk"), 1);
    Step(0.5);
    EXPECT_NEAR(t->localPosition().x, 2.5f, 1e-4);
    EXPECT_TRUE(Tweens().IsTweening("walk"));
    // Goto takes the paused tween to 0.9 s, which gives 9, without resuming it or firing
    // callbacks. After Play, the last 0.1 s completes it.
    tw.Goto(0.9f);
    EXPECT_NEAR(t->localPosition().x, 9, 1e-4);
    EXPECT_FALSE(tw.IsPlaying());
    Tweens().Play("walk");
    Step(0.1);
    EXPECT_EQ(trace, (Trace{"t.complete", "t.kill"}));
}

TEST_F(ControlTest, ADestroyedTargetEndsItsTweensSilently) {
    Transform* t = Node();
    Tween own = Traced(t, "own").OnUpdate(Mark("update"));
    Transform* other = Node("other");
    Sequence seq = Sequence::Create();
    seq.Append(DOLocalMoveX(other, 5, 0.25f))
        .AppendCallback(Mark("seq.cb"))
        .Append(DOScale(t, 2.0f, 0.5f))
        .OnComplete(Mark("seq.complete"))
        .OnKill(Mark("seq.kill"));
    Step(0.1);
    trace.clear();
    Object::Destroy(t->gameObject());  // deferred; the tweens end at once all the same
    Step(0.1);
    EXPECT_FALSE(own.IsActive());
    EXPECT_TRUE(seq.IsActive());  // its tween on the destroyed node has not come up yet
    // The sequence reaches 0.3 s: its 0.25 s move ends, seq.cb fires, and then the scaling of the
    // destroyed node ends the sequence with neither seq.complete nor seq.kill.
    Step(0.1);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(trace, (Trace{"seq.cb"}));
    EXPECT_EQ(other->localPosition().x, 5);
    EXPECT_EQ(Tweens().ActiveCount(), 0);
}

TEST_F(ControlTest, ATweenTargetingAnInactiveObjectRunsOn) {
    Transform* t = Node();
    t->gameObject()->SetActive(false);
    DOLocalMoveX(t, 10, 0.5f);
    Step(0.5);
    EXPECT_EQ(t->localPosition().x, 10);
}

TEST_F(ControlTest, DelayedCallsOnScaledAndUnscaledTime) {
    DelayedCall(0.3f, MarkFrame("scaled"));
    DelayedCall(0.3f, MarkFrame("unscaled"), true);
    Tween cancelled = DelayedCall(0.1f, Mark("cancelled"));
    cancelled.Kill();
    // At half speed each 0.1 s frame adds 0.05 s of scaled time, so 0.3 s takes 6 frames, while
    // the unscaled call is due after 3.
    Time::setTimeScale(0.5f);
    Step(0.1, 6);
    EXPECT_EQ(trace, (Trace{"unscaled@3", "scaled@6"}));
}

TEST_F(ControlTest, ARoutineCanWaitForATween) {
    struct Owner : Component {};
    auto* owner = GameObject::Create("owner")->AddComponent<Owner>();
    Transform* t = owner->transform();
    // The node and the trace are parameters, not captures: a coroutine frame keeps its parameters,
    // while captures stay in the lambda object.
    auto body = [](Transform* node, Trace& out) -> Routine {
        co_await DOLocalMoveX(node, 1, 0.25f);
        out.push_back("moved@" + std::to_string(Time::frameCount()));
        Tween killed = DOLocalMoveY(node, 1, 10.0f);
        killed.SetId("slow");
        // The wait must also end when the tween is killed, not just when it completes. The Kill by
        // id comes after frame 4, so the routine goes on in frame 5.
        co_await killed;
        out.push_back("killed@" + std::to_string(Time::frameCount()));
    };
    owner->StartCoroutine(body(t, trace));
    Step(0.1, 4);
    EXPECT_EQ(trace, (Trace{"moved@4"}));  // ended in frame 3's tween phase
    Tweens().Kill("slow");
    Step(0.1);
    EXPECT_EQ(trace, (Trace{"moved@4", "killed@5"}));
}

TEST_F(ControlTest, ZeroLengthTweensStartAndCompleteInTheirFirstStep) {
    Transform* t = Node();
    DOLocalMoveX(t, 4, 0).OnStart(MarkFrame("start")).OnComplete(MarkFrame("complete"));
    Step(0.1);
    EXPECT_EQ(trace, (Trace{"start@1", "complete@1"}));
    EXPECT_EQ(t->localPosition().x, 4);
}

TEST_F(ControlTest, ATargetDestroyedBeforeTheFirstStepIsNeverRead) {
    Transform* t = Node();
    Traced(t, "t").OnStart(Mark("start"));
    // The node is gone before the tween's first step, so even OnStart must not run.
    Object::DestroyImmediate(t->gameObject());
    Step(0.1);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(Tweens().ActiveCount(), 0);
}

TEST_F(ControlTest, KillAllWithCompletionFromInsideACallback) {
    Transform* a = Node("a");
    Transform* b = Node("b");
    Tween first = Traced(a, "a").OnUpdate([&] { Tweens().KillAll(true); });
    Tween second = Traced(b, "b");
    Step(0.1);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    // The caller's own tween finishes once its walk is over; the other at once.
    EXPECT_EQ(trace, (Trace{"b.complete", "b.kill", "a.complete", "a.kill"}));
    EXPECT_EQ(a->localPosition().x, 10);
    EXPECT_EQ(b->localPosition().x, 10);
}

TEST_F(ControlTest, CompletingAnEndlessLoopEndsItsCurrentCycle) {
    Transform* restart = Node("restart");
    Transform* yoyo = Node("yoyo");
    int steps = 0;
    Tween a = DOLocalMoveX(restart, 10, 1.0f).SetEase(Ease::Linear).SetLoops(-1).OnStepComplete([&] { ++steps; });
    Tween b = DOLocalMoveX(yoyo, 10, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // At 1.5 s both loops are in their second cycle. Complete jumps to that cycle's end: 10 for
    // the restarting loop, 0 for the yoyo. The step count is 2, one for the cycle that ended at 1
    // s and one for the cycle closed here.
    Step(1.5);
    a.Complete();
    b.Complete();
    EXPECT_EQ(restart->localPosition().x, 10);
    EXPECT_EQ(yoyo->localPosition().x, 0);  // its second cycle runs back to the start
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
}
