/*
 * Checks that a routine never outlives what its body reads: the closure of a capturing lambda, the
 * component behind `this`, or one passed by reference. Routine::From ties a closure to the
 * routine's lifetime, and a capturing lambda called directly is refused before its first
 * statement. Heap-sized strings and destructors that read them make a wrong order of destruction
 * show up.
 */
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/routine/Routine.h"
#include "support/WorldFixture.h"

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Trace = std::vector<std::string>;

class RoutineLifetimeTest : public spider::testing::WorldFixture {
protected:
    Component* Owner(const char* name = "owner") { return GameObject::Create(name)->AddComponent<Component>(); }
    Trace trace;
};

// Reads what it points at when the routine's frame goes.
struct ReadOnExit {
    const std::string* text;
    Trace* trace;
    ~ReadOnExit() { trace->push_back("exit " + *text); }
};

struct Blinker : Component {
    std::string label = "blinker, long enough to live on the heap";
    // The frame holds just the `this` pointer, not a copy of label. It waits before it traces, so
    // starting it adds nothing to the trace.
    Routine Blink(Trace& trace) {
        for (;;) {
            co_await NextFrame();
            trace.push_back(label);
        }
    }
};

Routine BlinkOther(Trace& trace, Blinker& other) {
    for (;;) {
        co_await NextFrame();
        trace.push_back("other " + other.label);
    }
}

}  // namespace

TEST_F(RoutineLifetimeTest, FromKeepsTheLambdaAsLongAsTheRoutineAndNoLonger) {
    auto* owner = Owner();
    auto held = std::make_shared<int>(0);
    std::string text = "a capture long enough to live on the heap";
    owner->StartCoroutine(Routine::From([text, held, this]() -> Routine {
        ReadOnExit guard{&text, &trace};  // the capture must outlive the body's locals
        for (int i = 0;; ++i) {
            co_await NextFrame();
            trace.push_back(text.substr(0, 9) + std::to_string(i));
        }
    }));
    Step(0.01, 2);
    EXPECT_EQ(trace, (Trace{"a capture0", "a capture1"}));
    // One count for the local and one for the closure's copy; a second stored closure would make
    // it 3.
    EXPECT_EQ(held.use_count(), 2);
    Object::Destroy(owner->gameObject());  // stops it
    EXPECT_EQ(trace.back(), "exit " + text);
    // Back to the local alone with no Step in between, so the frame and then the closure went
    // during Destroy.
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(RoutineLifetimeTest, ALambdaWithCapturesCalledDirectlyIsRefused) {
#if defined(__clang__) && __clang_major__ < 16
    GTEST_SKIP() << "this compiler does not hand a lambda coroutine its closure, so the check cannot see it";
#endif
    auto* owner = Owner();
    bool ran = false;
    auto direct = [&ran]() -> Routine {
        ran = true;
        co_await NextFrame();
    };
    EXPECT_FALSE(owner->StartCoroutine(direct()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Routine::From"));
    // Awaited from another routine it is skipped the same way.
    owner->StartCoroutine(Routine::From([&]() -> Routine {
        co_await direct();
        trace.push_back("went on");
    }));
    Step();
    // The flag is set by the body's first statement, so false proves that neither attempt entered
    // the body.
    EXPECT_FALSE(ran);
    EXPECT_EQ(trace, (Trace{"went on"}));
}

TEST_F(RoutineLifetimeTest, ALambdaWithCapturesRunsThroughFromAndOneWithoutNeedsNothing) {
    auto* owner = Owner();
    bool ran = false;
    auto direct = [&ran]() -> Routine {
        ran = true;
        co_await NextFrame();
    };
    owner->StartCoroutine(Routine::From(direct));
    // No Step has happened yet: the body ran up to its first wait as it was started.
    EXPECT_TRUE(ran);
    owner->StartCoroutine([](Trace& t) -> Routine {
        t.push_back("no captures");
        co_return;
    }(trace));
    EXPECT_EQ(trace.back(), "no captures");
}

TEST_F(RoutineLifetimeTest, ARoutineStopsWithTheObjectsItHoldsByReference) {
    auto* host = Owner("host");
    auto* blinker = GameObject::Create("blinker")->AddComponent<Blinker>();
    host->StartCoroutine(blinker->Blink(trace));  // its `this` is the blinker
    host->StartCoroutine(BlinkOther(trace, *blinker));
    Step();
    EXPECT_EQ(trace.size(), 2u);
    // Destroys the component alone. Both routines belong to host, which lives on, so they must end
    // because of the blinker they refer to: one through `this`, the other through its parameter.
    Object::Destroy(blinker);
    Step(0.01, 3);
    EXPECT_EQ(trace.size(), 2u);
    EXPECT_EQ(world->routines().RunningCount(), 0u);
}
