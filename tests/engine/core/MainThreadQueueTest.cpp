/*
 * Checks a queue that collects actions from any thread and runs them on the thread that calls
 * Drain. Post makes an action ready for the next drain, while PostAt holds it until the time
 * passed to Drain reaches its due time. Drain returns how many actions it ran.
 */
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

using engine::MainThreadQueue;

namespace {

// A drain takes only what was waiting when it began. Otherwise an action that posts itself again
// would keep one drain going for ever.
TEST(MainThreadQueue, RunsInPostingOrderAndLeavesNewPostsForTheNextDrain) {
    MainThreadQueue queue;
    std::vector<int> ran;
    queue.Post([&] { ran.push_back(1); });
    queue.Post([&] {
        ran.push_back(2);
        queue.Post([&] { ran.push_back(4); });
    });
    queue.Post([&] { ran.push_back(3); });
    EXPECT_EQ(queue.Drain(), 3u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(queue.PendingCount(), 1u);
    queue.Drain();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
}

// Both inner posts are already due at 0.0, yet they wait, so the first drain runs two actions but
// records only 1. Equal due times keep posting order, hence 2 before 3.
TEST(MainThreadQueue, DelayedPostsMadeDuringADrainWaitForTheNextOne) {
    MainThreadQueue queue;
    std::vector<int> ran;
    queue.Post([&] { queue.PostAt(0.0, [&] { ran.push_back(2); }); });
    queue.PostAt(0.0, [&] {
        ran.push_back(1);
        queue.PostAt(0.0, [&] { ran.push_back(3); });
    });
    EXPECT_EQ(queue.Drain(1.0), 2u);
    EXPECT_EQ(ran, (std::vector<int>{1}));
    EXPECT_EQ(queue.Drain(1.0), 2u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(MainThreadQueue, DelayedActionsWaitForGameTime) {
    MainThreadQueue queue;
    std::vector<std::string> ran;
    queue.PostAt(2.0, [&] { ran.push_back("at 2"); });
    queue.PostAt(1.0, [&] { ran.push_back("at 1"); });
    queue.Post([&] { ran.push_back("now"); });
    queue.Drain(0.5);
    EXPECT_EQ(ran, (std::vector<std::string>{"now"}));
    queue.Drain(1.99);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "at 1"}));
    queue.Drain(1.99);  // game time standing still (time scale 0) runs nothing new
    EXPECT_EQ(ran.size(), 2u);
    queue.Drain(2.0);
    EXPECT_EQ(ran.back(), "at 2");
    EXPECT_EQ(queue.PendingCount(), 0u);
}

// One failing action must not drop the rest of the frame's work (a lost ad
// reward, say).
TEST(MainThreadQueue, AFailingActionIsLoggedAndTheOthersStillRun) {
    MainThreadQueue queue;
    engine::LogCapture log;
    int ran = 0;
    queue.Post([&] { ++ran; });
    queue.Post([] { throw std::runtime_error("boom"); });
    queue.Post([&] { ++ran; });
    queue.Drain();
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
}

TEST(MainThreadQueue, TakesPostsFromManyThreads) {
    MainThreadQueue queue;
    int ran = 0;  // only the draining thread touches it
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&] {
            for (int i = 0; i < 500; ++i) queue.Post([&] { ++ran; });
        });
    }
    // Ends only once all 4 x 500 actions have run, so a lost post shows up as a hang, not as a
    // wrong count.
    while (ran < 2000) {
        queue.Drain();
        std::this_thread::yield();
    }
    for (auto& w : workers) w.join();
    // With the workers joined nothing more can arrive, so this drain would bring out any action
    // queued twice and push the count past 2000.
    queue.Drain();
    EXPECT_EQ(ran, 2000);
}

}  // namespace
