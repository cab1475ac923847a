/*
 * Checks the queue of steps that open screens one after another: when a run calls them, when it
 * stops, and what holds it back. Steps note their name and the time in trace, so each expected
 * entry fixes both order and instant. A step answers true when it opened something, which ends the
 * run; lock keys stop a run from starting, and busy keys lock input. RunTo moves the time on for
 * the delays.
 */
#include "framework/StackFixture.h"

#include "engine/core/Guid.h"

using spider::testing::Trace;

namespace {

class MyStackHelperTest : public spider::testing::StackFixture {};

// The walk calls the queued steps in order until one answers true; the rest
// stay queued for the next run.
TEST_F(MyStackHelperTest, TheWalkStopsAtTheFirstStepThatOpenedSomething) {
    struct Case {
        const char* what;
        std::vector<bool> opens;
        Trace called;
        std::size_t left;
    };
    const Case cases[] = {
        {"no steps", {}, {}, 0},
        {"all finish at once", {false, false, false}, {"A@0.00", "B@0.00", "C@0.00"}, 0},
        {"the second opens a screen", {false, true, false}, {"A@0.00", "B@0.00"}, 1},
        {"the first opens a screen", {true, false}, {"A@0.00"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A case can leave steps queued, as the third leaves C, and they would run first in the
        // next case.
        ResetQueue();
        trace.clear();
        for (std::size_t i = 0; i < c.opens.size(); ++i)
            MyStackHelper::AppendStack(StepNamed(std::string(1, static_cast<char>('A' + i)), c.opens[i]));
        MyStackHelper::UpdateStack();
        EXPECT_EQ(trace, c.called);
        EXPECT_EQ(MyStackHelper::GetStackMethods().size(), c.left);
    }
}

// Keys are held by name: deleting one of the two, or one that was never added, leaves the queue
// shut. Once it is open, B answers true, so C needs another run.
TEST_F(MyStackHelperTest, ALockKeyHoldsTheQueueUntilEveryKeyIsDeleted) {
    MyStackHelper::AppendStack(StepNamed("A", false));
    MyStackHelper::AppendStack(StepNamed("B", true));
    MyStackHelper::AppendStack(StepNamed("C", false));
    MyStackHelper::AppendStackLock("menu slide");
    MyStackHelper::AppendStackLock("coins");
    MyStackHelper::UpdateStack();
    MyStackHelper::DeleteStack("menu slide");
    MyStackHelper::DeleteStack("not held");
    MyStackHelper::UpdateStack();
    EXPECT_TRUE(trace.empty());
    MyStackHelper::DeleteStack("coins");
    MyStackHelper::UpdateStack();
    EXPECT_EQ(trace, (Trace{"A@0.00", "B@0.00"}));
    MyStackHelper::UpdateStack();
    EXPECT_EQ(trace, (Trace{"A@0.00", "B@0.00", "C@0.00"}));
}

// The step from A goes behind B, and the run under way does not reach it although both A and B
// answer false.
TEST_F(MyStackHelperTest, AStepAppendedDuringAWalkWaitsForTheNextRun) {
    MyStackHelper::AppendStack([this] {
        Note("A");
        MyStackHelper::AppendStack(StepNamed("added by A", false));
        return false;
    });
    MyStackHelper::AppendStack(StepNamed("B", false));
    MyStackHelper::UpdateStack();
    EXPECT_EQ(trace, (Trace{"A@0.00", "B@0.00"}));
    MyStackHelper::UpdateStack();
    EXPECT_EQ(trace, (Trace{"A@0.00", "B@0.00", "added by A@0.00"}));
}

// A step that starts a new chain clears the queue: the old chain's remaining
// steps must not run after it, in the middle of the new one.
TEST_F(MyStackHelperTest, StepsClearedByAStepDuringTheWalkDoNotRun) {
    // The step answers false on purpose: true would end the walk anyway and hide whether the
    // cleared step is still called.
    MyStackHelper::AppendStack([this] {
        Note("new chain");
        MyStackHelper::ClearStack();
        MyStackHelper::AppendStack(StepNamed("first of the new chain", true));
        return false;
    });
    MyStackHelper::AppendStack(StepNamed("old B", false));
    MyStackHelper::UpdateStack();
    EXPECT_EQ(trace, (Trace{"new chain@0.00"}));
    MyStackHelper::UpdateStack();
    EXPECT_EQ(trace, (Trace{"new chain@0.00", "first of the new chain@0.00"}));
}

// A step that runs the queue itself before answering: the steps the inner
// walk ran are not run again by the outer one.
TEST_F(MyStackHelperTest, AStepRunByANestedWalkRunsOnce) {
    // The inner walk must not find A in the queue again, or A would call itself without end. It
    // uses up B and C, so the outer walk has nothing left.
    MyStackHelper::AppendStack([this] {
        Note("A");
        MyStackHelper::UpdateStack();
        return false;
    });
    MyStackHelper::AppendStack(StepNamed("B", false));
    MyStackHelper::AppendStack(StepNamed("C", false));
    MyStackHelper::UpdateStack();
    EXPECT_EQ(trace, (Trace{"A@0.00", "B@0.00", "C@0.00"}));
}

// A key left behind would keep the next chain from running, so clearing drops the keys with the
// steps.
TEST_F(MyStackHelperTest, ClearStackDropsStepsAndLockKeys) {
    MyStackHelper::AppendStack(StepNamed("A", false));
    MyStackHelper::AppendStackLock("held");
    MyStackHelper::ClearStack();
    EXPECT_TRUE(MyStackHelper::GetStackMethods().empty());
    EXPECT_TRUE(MyStackHelper::StackLocks().empty());
}

TEST_F(MyStackHelperTest, AnInputBusyKeyIsAGuidHeldByTheBackKeyUntilDeleted) {
    std::string key = MyStackHelper::AppendInputBusy();
    EXPECT_TRUE(engine::Guid::IsValid(key)) << key;
    EXPECT_TRUE(InputLocked());
    // Each call gives a key of its own, so deleting the first cannot release the second holder's
    // lock.
    EXPECT_NE(MyStackHelper::AppendInputBusy(), key);
    MyStackHelper::DeleteInputBusy(key);
    EXPECT_TRUE(InputLocked()) << "the second key is still held";
}

// A, a pause of 2 s, B: A runs at once, then input and the queue are locked
// for 2 s, then B runs.
TEST_F(MyStackHelperTest, ADelayStepPausesTheQueueWithInputLocked) {
    MyStackHelper::AppendStack(StepNamed("A", false));
    MyStackHelper::AppendDelayStack(2);
    MyStackHelper::AppendStack(StepNamed("B", false));
    MyStackHelper::UpdateStack();
    EXPECT_EQ(trace, (Trace{"A@0.00"}));
    struct Instant {
        double at;
        bool locked;
        std::size_t called;
    };
    // At 1.99 the pause still holds both locks; at 2.0 both are gone and B has run, with no
    // further UpdateStack call from the test.
    for (Instant i : {Instant{0.0, true, 1}, {1.99, true, 1}, {2.0, false, 2}, {2.5, false, 2}}) {
        RunTo(i.at);
        SCOPED_TRACE(i.at);
        EXPECT_EQ(InputLocked(), i.locked);
        EXPECT_EQ(MyStackHelper::StackLocks().empty(), !i.locked);
        EXPECT_EQ(trace.size(), i.called);
    }
    EXPECT_EQ(trace.back(), "B@2.00");
}

// DelayStack only calls back when its time is up, so "queued" is still waiting at 1.5.
// DelayUpdateStack also runs the queue, before its callback: started at 1.5 with 0.5 s, it notes
// "queued" and then "update over" at 2.0.
TEST_F(MyStackHelperTest, DelayStackAndDelayUpdateStackCallBackWhenTheTimeIsUp) {
    MyStackHelper::AppendStack(StepNamed("queued", false));
    MyStackHelper::DelayStack(1.5f, [this] { Note("delay over"); });
    MyStackHelper::UpdateStack();
    RunTo(1.5);
    EXPECT_EQ(trace, (Trace{"delay over@1.50"})) << "the queue ran under the delay's lock key";
    MyStackHelper::DelayUpdateStack(0.5f, [this] { Note("update over"); });
    RunTo(1.99);
    EXPECT_TRUE(InputLocked());
    RunTo(2.0);
    EXPECT_EQ(trace, (Trace{"delay over@1.50", "queued@2.00", "update over@2.00"}));
    EXPECT_FALSE(InputLocked());
}

}  // namespace
