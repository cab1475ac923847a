/*
 * Checks how a Sequence lays tweens, intervals, callbacks and other sequences on one timeline and
 * plays it. Append puts an item at the current end, Join beside the item appended before it, and
 * Insert at a given time; Duration then reports the total. Playback crosses the items in time
 * order, with insertion order deciding ties, however large the step is. Most tests build a
 * sequence, step it by hand and compare the trace of callbacks, with frame numbers where the
 * moment matters. Loops, easing, appending while playing and refused additions build on the same
 * timeline.
 */
#include "TweenFixture.h"

using namespace engine;
using spider::testing::Trace;

namespace {

class SequenceTest : public spider::testing::TweenFixture {
protected:
    // 0.2 s wait; A moves 0.2..0.5 with B (0.2..0.3); "ins" at 0.25; "cb" at
    // 0.5; then C 0.5..0.7.
    Sequence Scripted(Transform* t, bool frames) {
        // The same script serves both ways of stepping: with frame numbers for small steps, and
        // without them when everything falls into one frame.
        auto mark = [&](const std::string& s) { return frames ? MarkFrame(s) : Mark(s); };
        Sequence seq = Sequence::Create();
        // The callback inserted at 0.25 lies inside the timeline and does not move its end, so C
        // still follows at 0.5.
        seq.AppendInterval(0.2f)
            .Append(DOLocalMoveX(t, 30, 0.3f).SetEase(Ease::Linear).OnStart(mark("A.start")).OnComplete(mark("A.done")))
            .Join(DOScaleX(t, 2, 0.1f).OnStart(mark("B.start")).OnComplete(mark("B.done")))
            .AppendCallback(mark("cb"))
            .InsertCallback(0.25f, mark("ins"))
            .Append(DOLocalMoveY(t, 5, 0.2f).OnStart(mark("C.start")).OnComplete(mark("C.done")))
            .OnComplete(mark("seq.done"));
        return seq;
    }
};

}  // namespace

TEST_F(SequenceTest, ScriptedTimelineWithIntervalJoinAndInsertedCallbacks) {
    Transform* t = Node();
    Sequence seq = Scripted(t, true);
    EXPECT_FLOAT_EQ(seq.Duration(), 0.7f);
    Step(0.1, 4);
    EXPECT_NEAR(t->localPosition().x, 20, 1e-4);  // two thirds of A
    Step(0.1, 3);
    // Frame n ends at n * 0.1 s. What falls between two frames shows in the later one, so "ins" at
    // 0.25 s comes in frame 3, just ahead of B's end at 0.3 s.
    EXPECT_EQ(trace, (Trace{"A.start@2", "B.start@2", "ins@3", "B.done@3", "A.done@5", "cb@5", "C.start@5",
                            "C.done@7", "seq.done@7"}));
    EXPECT_EQ(t->localPosition(), (Vector3{30, 5, 0}));
    EXPECT_EQ(t->localScale().x, 2);
}

TEST_F(SequenceTest, OneLargeStepFiresEveryCallbackOnceInTimeOrder) {
    Transform* t = Node();
    Scripted(t, false);
    Step(10.0);
    // The order must be the same as with small steps. Playing the items one after another to their
    // ends would put "A.done" ahead of "B.start".
    EXPECT_EQ(trace, (Trace{"A.start", "B.start", "ins", "B.done", "A.done", "cb", "C.start", "C.done", "seq.done"}));
    EXPECT_EQ(t->localPosition(), (Vector3{30, 5, 0}));
}

TEST_F(SequenceTest, NestedTimelinesInterleaveByTime) {
    Sequence inner = Sequence::Create();
    inner.AppendInterval(0.3f).AppendCallback(Mark("inner 0.3")).AppendInterval(0.3f).OnComplete(Mark("inner done"));
    Sequence outer = Sequence::Create();
    outer.InsertCallback(0.4f, Mark("outer 0.4"))
        .Insert(0, inner)
        .InsertCallback(0.2f, Mark("outer 0.2"))
        .InsertCallback(0.6f, Mark("outer 0.6"))
        .OnComplete(Mark("outer done"));
    Step(5.0);
    // Inner and outer entries have to be merged by time, not run one timeline after the other. At
    // 0.6 s the inner sequence ends first because it was inserted before the last outer callback.
    EXPECT_EQ(trace, (Trace{"outer 0.2", "inner 0.3", "outer 0.4", "inner done", "outer 0.6", "outer done"}));
}

TEST_F(SequenceTest, ZeroLengthItemsAtOneInstantRunInInsertionOrder) {
    Transform* t = Node();
    Sequence seq = Sequence::Create();
    seq.AppendCallback(Mark("a"))
        .Append(DOLocalMoveX(t, 1, 0).OnComplete(Mark("move")))
        .AppendCallback(Mark("b"))
        .Insert(0, DOScale(t, 3.0f, 0).OnComplete(Mark("scale")))
        .InsertCallback(0, Mark("c"))
        .OnComplete(Mark("done"));
    Step(0.016);
    // All five items sit at time 0, so nothing but insertion order separates them; the two added
    // by Insert come after "b" although they name an earlier or equal place.
    EXPECT_EQ(trace, (Trace{"a", "move", "b", "scale", "c", "done"}));
    EXPECT_EQ(t->localPosition().x, 1);
    EXPECT_EQ(t->localScale().x, 3);
}

TEST_F(SequenceTest, LeftoverTimeCarriesIntoTheNextStep) {
    Transform* t = Node();
    Sequence seq = Sequence::Create();
    seq.Append(DOLocalMoveX(t, 10, 0.25f).SetEase(Ease::Linear)).Append(DOLocalMoveY(t, 10, 0.25f).SetEase(Ease::Linear));
    // The third step runs from 0.2 to 0.3 s: 0.05 s finish the first move and the other 0.05 s go
    // to the second, which gives 10 * 0.05 / 0.25 = 2.
    Step(0.1, 3);
    EXPECT_EQ(t->localPosition().x, 10);
    EXPECT_NEAR(t->localPosition().y, 2, 1e-4);
}

TEST_F(SequenceTest, AChainedStepStartsFromWhereThePreviousEnded) {
    Transform* t = Node();
    t->SetLocalScale({0.85f, 0.85f, 1});
    Sequence seq = Sequence::Create();
    // The second pair begins when the longer tween of the first pair ends, at 0.2 + 0.3 = 0.5 s,
    // and its longer tween ends at 0.65 s. Start values are read when an item starts, not when the
    // sequence is built; otherwise the second pair would set off from 0.85.
    seq.AppendInterval(0.2f)
        .Append(DOScaleX(t, 1.1f, 0.25f).SetEase(Ease::Linear))
        .Join(DOScaleY(t, 1.1f, 0.3f).SetEase(Ease::Linear))
        .Append(DOScaleX(t, 1, 0.1f).SetEase(Ease::Linear))
        .Join(DOScaleY(t, 1, 0.15f).SetEase(Ease::Linear));
    EXPECT_FLOAT_EQ(seq.Duration(), 0.65f);
    Step(0.2);
    EXPECT_EQ(t->localScale().x, 0.85f);  // nothing moves during the wait
    Step(0.3);
    Step(0.05);
    EXPECT_NEAR(t->localScale().x, 1.05f, 1e-5);  // half way from 1.1, not from 0.85
    Step(0.1);
    EXPECT_EQ(t->localScale(), (Vector3{1, 1, 1}));
}

TEST_F(SequenceTest, RestartLoopsRewindAndReplayTheItems) {
    Transform* t = Node();
    int aDone = 0, cb = 0, steps = 0;
    Sequence seq = Sequence::Create();
    seq.Append(DOLocalMoveX(t, 10, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++aDone; }))
        .AppendCallback([&] { ++cb; })
        .Append(DOLocalMoveX(t, 20, 0.5f).SetEase(Ease::Linear))
        .SetLoops(3)
        .OnStepComplete([&] { ++steps; });
    // One pass lasts 1 s, so this is 0.25 s into the second. The first move replays from 0, its
    // original start, and not from the 20 the pass before ended on.
    Step(1.25);
    EXPECT_NEAR(t->localPosition().x, 5, 1e-4);  // back at the start of the first item
    EXPECT_EQ(aDone, 1);
    Step(1.0);
    EXPECT_NEAR(t->localPosition().x, 5, 1e-4);
    EXPECT_EQ(aDone, 2);
    Step(0.75);
    EXPECT_EQ(t->localPosition().x, 20);
    EXPECT_EQ(aDone, 3);
    EXPECT_EQ(cb, 3);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, EndlessYoyoSequencePlaysBackwardsAndCrossesItsCallbacksBothWays) {
    Transform* t = Node();
    Sequence seq = Sequence::Create();
    seq.Append(DOLocalMoveX(t, 10, 0.5f).SetEase(Ease::Linear))
        .AppendCallback(Mark("middle"))
        .Append(DOLocalMoveY(t, 10, 0.5f).SetEase(Ease::Linear))
        .SetLoops(-1, LoopType::Yoyo);
    Step(0.25);
    EXPECT_NEAR(t->localPosition().x, 5, 1e-4);
    Step(1.0);  // 1.25: 0.25 into the way back
    // Time 1.25 on the way back is 0.75 on the timeline: the second move is half undone while the
    // first still stands at its end.
    EXPECT_NEAR(t->localPosition().y, 5, 1e-4);
    EXPECT_EQ(t->localPosition().x, 10);
    Step(0.5);  // 1.75: past the middle backwards
    EXPECT_NEAR(t->localPosition().x, 5, 1e-4);
    EXPECT_EQ(t->localPosition().y, 0);
    // Crossed once forwards at 0.5 s and once backwards at 1.5 s.
    EXPECT_EQ(trace, (Trace{"middle", "middle"}));
    Step(0.5);  // 2.25: forwards again
    EXPECT_NEAR(t->localPosition().x, 5, 1e-4);
    EXPECT_TRUE(seq.IsPlaying());
}

TEST_F(SequenceTest, AppendingToAStartedSequencePlacesTheItemAtItsCurrentEnd) {
    Transform* t = Node();
    Sequence seq = Sequence::Create();
    seq.Append(DOScale(t, 2.0f, 0.5f).SetEase(Ease::Linear)).OnComplete(MarkFrame("done"));
    Step(0.1, 3);
    // The sequence has played 0.3 s, but its end is at 0.5 s, and that is where the new item goes.
    // It therefore starts in frame 5 and moves the completion from 0.5 s to 1 s.
    seq.Append(DOLocalMoveX(t, 10, 0.5f).SetEase(Ease::Linear).OnStart(MarkFrame("fade")));
    Step(0.1, 2);
    EXPECT_EQ(trace, (Trace{"fade@5"}));
    EXPECT_EQ(t->localScale().x, 2);
    Step(0.1, 5);
    EXPECT_EQ(trace, (Trace{"fade@5", "done@10"}));
    EXPECT_EQ(t->localPosition().x, 10);
}

TEST_F(SequenceTest, AppendingFromACallbackAtTheEndKeepsTheSequenceGoing) {
    Transform* t = Node();
    Sequence seq = Sequence::Create();
    // The callback sits exactly at the end, so whether the sequence is complete can be decided
    // only after it has run. It holds seq by reference, which works because seq outlives the
    // steps.
    seq.AppendInterval(0.2f)
        .AppendCallback([&] { seq.Append(DOLocalMoveX(t, 10, 0.2f).SetEase(Ease::Linear)); })
        .OnComplete(Mark("done"));
    Step(0.3);
    EXPECT_TRUE(trace.empty());
    // Of the 0.3 s step, 0.1 s is left after the callback and goes to the new move of 0.2 s.
    EXPECT_NEAR(t->localPosition().x, 5, 1e-4);
    Step(0.1);
    EXPECT_EQ(trace, (Trace{"done"}));
}

TEST_F(SequenceTest, NestedDelaysPrependedIntervalsAndJoinPositions) {
    Transform* t = Node();
    Sequence seq = Sequence::Create();
    seq.Append(DOLocalMoveX(t, 1, 0.1f).SetDelay(0.2f).OnStart(MarkFrame("A")))
        .Join(DOLocalMoveY(t, 1, 0.1f).OnStart(MarkFrame("B")))  // with A, after A's delay
        .PrependInterval(0.1f)
        .Append(DOScale(t, 2.0f, 0.1f).OnStart(MarkFrame("C")));
    // The prepended 0.1 s shifts everything: A waits from 0.1 to 0.3 s and moves until 0.4 s, B
    // shares that time, and C runs from 0.4 to 0.5 s.
    EXPECT_FLOAT_EQ(seq.Duration(), 0.5f);
    Step(0.1, 5);
    EXPECT_EQ(trace, (Trace{"A@3", "B@3", "C@4"}));
}

TEST_F(SequenceTest, ASequenceEaseMapsItsWholeTimeline) {
    Transform* t = Node();
    Sequence seq = Sequence::Create();
    seq.Append(DOLocalMoveX(t, 10, 1.0f).SetEase(Ease::Linear)).SetEase(Ease::InQuad);
    Step(0.5);
    // The ease acts on the sequence's time: 0.5 squared is 0.25, so the linear move inside stands
    // at a quarter.
    EXPECT_NEAR(t->localPosition().x, 2.5f, 1e-4);
}

TEST_F(SequenceTest, RefusedAdditionsLeaveTheTweenOnItsOwn) {
    Transform* t = Node();
    Tween started = DOLocalMoveX(t, 10, 1.0f).SetEase(Ease::Linear);
    Step(0.1);
    Sequence seq = Sequence::Create();
    // A refused Append is logged and still returns the sequence, so the chain goes on to the
    // second refusal.
    seq.Append(started).Append(seq);
    EXPECT_TRUE(log.Contains("already started"));
    EXPECT_TRUE(log.Contains("cannot hold itself"));
    EXPECT_FLOAT_EQ(seq.Duration(), 0);
    Step(0.1);
    EXPECT_NEAR(t->localPosition().x, 2, 1e-4);  // still running by itself
    // Inside a sequence a tween takes no orders of its own.
    Tween nested = DOScale(t, 2.0f, 1.0f);
    Sequence other = Sequence::Create();
    other.Append(nested);
    // The call is ignored with a log entry, since the parent sequence decides when the tween ends.
    nested.Kill();
    EXPECT_TRUE(nested.IsActive());
    EXPECT_TRUE(log.Contains("inside a sequence"));
}

TEST_F(SequenceTest, ANestedSequenceReplaysWithEveryLoopOfItsParent) {
    Transform* t = Node();
    Sequence inner = Sequence::Create();
    inner.Append(DOLocalMoveX(t, 10, 0.2f).OnComplete(Mark("move"))).AppendCallback(Mark("inner cb"));
    Sequence outer = Sequence::Create();
    outer.AppendCallback(Mark("outer cb")).Append(inner).SetLoops(2).OnComplete(Mark("done"));
    // One loop lasts 0.2 s, so the second step, from 0.15 to 0.3 s, holds the end of one loop and
    // the start of the next. The nested sequence has to be rewound together with its parent.
    Step(0.15, 4);
    EXPECT_EQ(trace, (Trace{"outer cb", "move", "inner cb", "outer cb", "move", "inner cb", "done"}));
}

TEST_F(SequenceTest, EndlessLoopsNeverStallAStepWhateverItsLength) {
    int empty = 0, calls = 0;
    Sequence nothing = Sequence::Create();
    nothing.SetLoops(-1).OnStepComplete([&] { ++empty; });
    Sequence ticking = Sequence::Create();
    ticking.AppendInterval(0.5f).AppendCallback([&] { ++calls; }).SetLoops(-1);
    Step(100.0);
    // A loop of no length uses up no time, so repeating it until the step is spent would not end.
    // The loop of 0.5 s does run its full 100 / 0.5 = 200 cycles.
    EXPECT_EQ(empty, 1);  // an empty loop makes one cycle a step
    EXPECT_EQ(calls, 200);
    Step(0.5);
    EXPECT_EQ(empty, 2);
    EXPECT_EQ(calls, 201);
}
