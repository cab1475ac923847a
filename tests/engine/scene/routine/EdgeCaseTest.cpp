/*
 * Drives routines frame by frame with Step and pins down what is left when they are stopped at
 * awkward moments: while their frames unwind, from inside their own body, from teardown hooks, or
 * as the world goes. The coroutines at the top append to the shared trace or start further
 * routines, and the tests read that trace and the world's RunningCount. StartCoroutine runs a body
 * at once up to its first wait, so entries can appear before the first Step. Ticker never ends, so
 * one left running by mistake shows in the count.
 */
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/routine/Routine.h"
#include "support/WorldFixture.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

struct Hooked : Component {
    std::function<void(Hooked&)> onDisable, onDestroy;
    void OnDisable() override {
        // Calling an empty std::function throws, and a test may set just one of the two hooks, so
        // an unset one is skipped.
        if (onDisable) onDisable(*this);
    }
    void OnDestroy() override {
        if (onDestroy) onDestroy(*this);
    }
};

class RoutineEdgeCaseTest : public spider::testing::WorldFixture {
protected:
    std::vector<std::string> trace;
};

// The tag is taken by value because the frame outlives the call: a reference to the temporary
// string would dangle after the first wait. The entry precedes the wait, so a start in frame 1
// gives "second@1" at once and "second@2" a frame later.
Routine Ticker(std::vector<std::string>& trace, std::string tag) {
    for (;;) {
        trace.push_back(tag + "@" + std::to_string(Time::frameCount()));
        co_await NextFrame();
    }
}

Routine Outer(std::vector<std::string>& trace) {
    co_await Ticker(trace, "inner");
    trace.push_back("outer done");
}

Routine DestroysItsOwner(std::vector<std::string>& trace, GameObject* go) {
    co_await NextFrame();
    // The owner goes while this body is still executing. The frame has to last until the next
    // co_await, and go must not be used from here on.
    Object::DestroyImmediate(go);
    trace.push_back("after destroy");
    co_await NextFrame();
    trace.push_back("never");
}

Routine StartsAnother(std::vector<std::string>& trace, Component* owner) {
    co_await NextFrame();
    owner->StartCoroutine(Ticker(trace, "second"));
    trace.push_back("first done");
}

// On leaving (however it ends) it starts a routine elsewhere.
struct StartOnExit {
    Component* other;
    std::vector<std::string>* trace;
    ~StartOnExit() { other->StartCoroutine(Ticker(*trace, "after")); }
};

Routine WithExitGuard(std::vector<std::string>& trace, Component* other) {
    // The loop has no exit, so the guard's destructor runs when the frame is destroyed from
    // outside, in the middle of the stopping.
    StartOnExit guard{other, &trace};
    for (;;) co_await NextFrame();
}

}  // namespace

TEST_F(RoutineEdgeCaseTest, AFrameWhoseEndStartsRoutinesWhileAllAreBeingStopped) {
    auto* other = GameObject::Create("other")->AddComponent<Component>();
    auto* go = GameObject::Create("o");
    auto* owner = go->AddComponent<Component>();
    for (int i = 0; i < 8; ++i) owner->StartCoroutine(WithExitGuard(trace, other));
    Step();
    Object::Destroy(go);
    Step();
    EXPECT_EQ(world->routines().RunningCount(), 8u);  // the eight started on exit
}

TEST_F(RoutineEdgeCaseTest, StoppingARoutineStopsTheRoutineItIsRunningInside) {
    auto* owner = GameObject::Create("o")->AddComponent<Component>();
    RoutineHandle h = owner->StartCoroutine(Outer(trace));
    Step();
    owner->StopCoroutine(h);
    // Drops what Ticker traced before the stop. Anything added in the next three frames, "outer
    // done" included, would mean part of the pair lived on.
    trace.clear();
    Step(1.0 / 60, 3);
    EXPECT_EQ(trace, std::vector<std::string>{});
    EXPECT_EQ(world->routines().RunningCount(), 0u);
}

TEST_F(RoutineEdgeCaseTest, ARoutineDestroyingItsOwnerImmediatelyEndsAtItsNextWait) {
    auto* go = GameObject::Create("o");
    auto* owner = go->AddComponent<Component>();
    owner->StartCoroutine(DestroysItsOwner(trace, go));
    Step(1.0 / 60, 3);
    EXPECT_EQ(trace, std::vector<std::string>{"after destroy"});
    EXPECT_EQ(world->routines().RunningCount(), 0u);
}

TEST_F(RoutineEdgeCaseTest, StartCoroutineFromTeardownHooksIsRefused) {
    auto* go = GameObject::Create("o");
    auto* h = go->AddComponent<Hooked>();
    RoutineHandle fromDisable, fromDestroy;
    h->onDisable = [&](Hooked& self) { fromDisable = self.StartCoroutine(Ticker(trace, "d")); };
    h->onDestroy = [&](Hooked& self) { fromDestroy = self.StartCoroutine(Ticker(trace, "x")); };
    Object::Destroy(go);
    Step();
    EXPECT_FALSE(fromDisable);
    EXPECT_FALSE(fromDestroy);
    EXPECT_EQ(world->routines().RunningCount(), 0u);
}

TEST_F(RoutineEdgeCaseTest, StartCoroutineFromOnDisableOfADeactivationIsRefused) {
    auto* go = GameObject::Create("o");
    auto* h = go->AddComponent<Hooked>();
    RoutineHandle fromDisable;
    h->onDisable = [&](Hooked& self) { fromDisable = self.StartCoroutine(Ticker(trace, "d")); };
    go->SetActive(false);
    // Checked without a Step: SetActive calls OnDisable before it returns.
    EXPECT_FALSE(fromDisable);
    EXPECT_EQ(world->routines().RunningCount(), 0u);
}

TEST_F(RoutineEdgeCaseTest, ARoutineStartedFromARoutineRunsOn) {
    auto* owner = GameObject::Create("o")->AddComponent<Component>();
    owner->StartCoroutine(StartsAnother(trace, owner));
    Step(1.0 / 60, 2);
    EXPECT_EQ(trace, (std::vector<std::string>{"second@1", "first done", "second@2"}));
}

TEST_F(RoutineEdgeCaseTest, WorldTeardownWithRoutinesWaitingOnEachOther) {
    auto* owner = GameObject::Create("o")->AddComponent<Component>();
    auto* other = GameObject::Create("p")->AddComponent<Component>();
    RoutineHandle ticking = owner->StartCoroutine(Ticker(trace, "t"));
    // The handle is a parameter, not a capture: parameters are copied into the coroutine's frame,
    // while the closure is gone after this statement.
    other->StartCoroutine([](RoutineHandle h) -> Routine { co_await h; }(ticking));
    owner->StartCoroutine(Outer(trace));
    Step();
    world.reset();
    SUCCEED();
}

TEST_F(RoutineEdgeCaseTest, ADisabledComponentsRoutinesStillStopWhenItsObjectGoesInactive) {
    auto* go = GameObject::Create("o");
    auto* owner = go->AddComponent<Component>();
    owner->StartCoroutine(Ticker(trace, "t"));
    owner->SetEnabled(false);
    Step();
    EXPECT_EQ(world->routines().RunningCount(), 1u);  // disabling alone keeps them
    // The component is already disabled here, so stopping its routines cannot depend on its
    // enabled flag changing.
    go->SetActive(false);
    trace.clear();
    Step(1.0 / 60, 2);
    EXPECT_EQ(trace, std::vector<std::string>{});
    EXPECT_EQ(world->routines().RunningCount(), 0u);
}
