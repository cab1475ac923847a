/*
 * Starts coroutines on components, steps the world by fixed frames and compares a trace of strings
 * with the expected order, often with the frame number in each mark. A routine runs inside the
 * start call up to its first wait; after that it advances only while frames are stepped. Its life
 * hangs on the owner: deactivating or destroying the object ends it, and so does an exception of
 * its own, without disturbing other routines.
 */
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "support/WorldFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class RoutineTest : public spider::testing::WorldFixture {
protected:
    Component* Owner(const char* name = "owner") { return GameObject::Create(name)->AddComponent<Component>(); }
    std::vector<std::string> trace;
};

// The trace is held by reference and must outlive the routine. The mark is taken by value, so it
// is kept in the coroutine frame and survives the wait.
Routine WaitThenMark(std::vector<std::string>& trace, double seconds, std::string mark) {
    trace.push_back("begin");
    co_await WaitForSeconds(seconds);
    trace.push_back(mark + "@" + std::to_string(Time::frameCount()));
}

Routine RealtimeThenMark(std::vector<std::string>& trace, double seconds) {
    co_await WaitForSecondsRealtime(seconds);
    trace.push_back("real@" + std::to_string(Time::frameCount()));
}

}  // namespace

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitAndResumesOnTheRightFrame) {
    Owner()->StartCoroutine(WaitThenMark(trace, 0.03, "done"));
    EXPECT_EQ(trace, (std::vector<std::string>{"begin"}));
    // Two frames of 0.01 add up to 0.02, short of the 0.03 asked for; the third frame completes
    // the wait, hence the mark at 3.
    Step(0.01, 2);
    EXPECT_EQ(trace.size(), 1u);
    Step(0.01, 1);
    EXPECT_EQ(trace, (std::vector<std::string>{"begin", "done@3"}));
}

TEST_F(RoutineTest, TimeScaleZeroFreezesScaledWaitsButNotRealtimeOnes) {
    auto* owner = Owner();
    owner->StartCoroutine(WaitThenMark(trace, 0.05, "scaled"));
    owner->StartCoroutine(RealtimeThenMark(trace, 0.05));
    Time::setTimeScale(0);
    Step(0.01, 10);
    // The unscaled wait of 0.05 ends on frame 5 while the scaled one gains nothing in ten frames.
    // It then needs five more at normal speed and ends on frame 15.
    EXPECT_EQ(trace, (std::vector<std::string>{"begin", "real@5"}));
    Time::setTimeScale(1);
    Step(0.01, 5);
    EXPECT_EQ(trace.back(), "scaled@15");
}

TEST_F(RoutineTest, FrameWaits) {
    // The trace comes in as a parameter because a coroutine lambda's captures live in the lambda
    // object, not in the coroutine frame.
    auto body = [](std::vector<std::string>& t) -> Routine {
        t.push_back("a" + std::to_string(Time::frameCount()));
        co_await NextFrame();
        t.push_back("b" + std::to_string(Time::frameCount()));
        co_await EndOfFrame();
        t.push_back("c" + std::to_string(Time::frameCount()));
        // The trace holds three entries here, so frame 3 passes without effect. The test adds the
        // fourth after that frame, and the condition is met on frame 4.
        co_await WaitUntil([&t] { return t.size() >= 4; });
        t.push_back("e" + std::to_string(Time::frameCount()));
    };
    Owner()->StartCoroutine(body(trace));
    Step();
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"a0", "b1", "c1"}));
    Step();
    trace.push_back("x");
    Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"a0", "b1", "c1", "x", "e4"}));
}

TEST_F(RoutineTest, NestedRoutineResumesItsCallerWhenItEnds) {
    auto inner = [](std::vector<std::string>& t) -> Routine {
        co_await WaitForSeconds(0.1);
        t.push_back("inner");
    };
    auto outer = [inner, &t = trace]() -> Routine {
        co_await inner(t);
        t.push_back("outer");
    };
    // This lambda does have captures, so the lambda itself is handed over instead of the result of
    // calling it; its captures must stay alive until the routine ends.
    Owner()->StartCoroutine(Routine::From(outer));
    Step(0.05, 2);
    EXPECT_EQ(trace, (std::vector<std::string>{"inner", "outer"}));
}

TEST_F(RoutineTest, StoppedWithTheOwnersActivityOrDestructionButNotByDisabling) {
    auto* a = Owner("a");
    auto* b = Owner("b");
    auto* c = Owner("c");
    a->StartCoroutine(WaitThenMark(trace, 0.1, "a"));
    b->StartCoroutine(WaitThenMark(trace, 0.1, "b"));
    c->StartCoroutine(WaitThenMark(trace, 0.1, "c"));
    a->gameObject()->SetActive(false);
    Object::Destroy(b->gameObject());
    c->SetEnabled(false);
    Step(0.1, 2);
    EXPECT_EQ(trace, (std::vector<std::string>{"begin", "begin", "begin", "c@1"}));
    // The stopped routines are removed altogether, not merely paused.
    EXPECT_EQ(world->routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, StopAllFromInsideARoutineAndStartOnInactiveObject) {
    auto* owner = Owner();
    auto selfStop = [](Component* me, std::vector<std::string>& t) -> Routine {
        t.push_back("before");
        co_await NextFrame();
        // Stopping from inside does not cut the body short: it runs on to its next wait and is not
        // resumed from there.
        me->StopAllCoroutines();
        t.push_back("after-stop-call");
        co_await NextFrame();
        t.push_back("never");
    };
    owner->StartCoroutine(selfStop(owner, trace));
    Step(0.01, 3);
    EXPECT_EQ(trace, (std::vector<std::string>{"before", "after-stop-call"}));

    owner->gameObject()->SetActive(false);
    // A refused start gives back an empty handle and a warning.
    EXPECT_FALSE(owner->StartCoroutine(WaitThenMark(trace, 0.1, "x")));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "inactive"));
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine) {
    auto thrower = []() -> Routine {
        co_await NextFrame();
        // Thrown after a wait, the exception surfaces while the world is stepping, where it must
        // be logged without stopping the other routine.
        throw std::runtime_error("boom");
    };
    auto* owner = Owner();
    owner->StartCoroutine(thrower());
    owner->StartCoroutine(WaitThenMark(trace, 0.02, "ok"));
    Step(0.01, 3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
    EXPECT_EQ(trace.back(), "ok@2");
}
