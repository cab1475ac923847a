#include "ClockFixture.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/LoomHelper.h"

#include <atomic>
#include <future>
#include <latch>
#include <stdexcept>
#include <thread>

using spider::testing::Trace;

namespace {

class LoomHelperTest : public spider::testing::ClockFixture {
protected:
    void SetUp() override {
        ClockFixture::SetUp();
        LoomHelper::Initialize();
    }
};

// Waits, without sleeping, until no worker action runs.
void WaitForIdleWorkers() {
    for (int n = LoomHelper::numThreads.load(); n != 0; n = LoomHelper::numThreads.load())
        LoomHelper::numThreads.wait(n);
}

TEST_F(LoomHelperTest, TheDispatcherIsOneObjectMadeOnce) {
    LoomHelper* current = LoomHelper::Current();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->gameObject()->name(), "Loom Utilitys");
    LoomHelper::Initialize();
    EXPECT_EQ(LoomHelper::Current(), current);
}

// Frames of 0.5 s of game time: a post runs on the next frame; a delayed one
// on the first frame its game time has passed, which stands still while the
// time scale is 0; posts made while the queue runs wait for the next frame.
TEST_F(LoomHelperTest, PostsRunOnTheNextFrameAndDelayedOnesAfterTheirGameTime) {
    LoomHelper::QueueOnMainThread(Mark("delayed 2 s"), 2.0f);
    LoomHelper::QueueOnMainThread(Mark("now"));
    LoomHelper::QueueOnMainThread([this] {
        trace.push_back("posting");
        LoomHelper::QueueOnMainThread(Mark("posted while running"));
    });
    Step(0.5);
    EXPECT_EQ(trace, (Trace{"now@1", "posting"}));
    Step(0.5);
    EXPECT_EQ(trace.back(), "posted while running@2");
    engine::Time::setTimeScale(0);
    Step(0.5, 10);
    EXPECT_EQ(trace.size(), 3u) << "a delay ran on while game time stood still";
    engine::Time::setTimeScale(1);
    Step(0.5);
    EXPECT_EQ(trace.size(), 3u);
    Step(0.5);
    EXPECT_EQ(trace.back(), "delayed 2 s@14");
}

// One action failing must not cost the others of its frame (an ad's reward,
// say).
TEST_F(LoomHelperTest, AFailingActionIsLoggedAndTheRestOfTheFrameStillRuns) {
    LoomHelper::QueueOnMainThread(Mark("before"));
    LoomHelper::QueueOnMainThread([] { throw std::runtime_error("callback broke"); });
    LoomHelper::QueueOnMainThread(Mark("after"));
    LoomHelper::QueueOnMainThread([] { throw std::runtime_error("delayed broke"); }, 0.1f);
    LoomHelper::QueueOnMainThread(Mark("delayed after"), 0.1f);
    Step(0.5);
    EXPECT_EQ(trace, (Trace{"before@1", "after@1", "delayed after@1"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "callback broke"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "delayed broke"));
}

// A disabled dispatcher stops being the current one; posts wait for the next.
TEST_F(LoomHelperTest, PostsWaitWhileNoDispatcherRuns) {
    LoomHelper* first = LoomHelper::Current();
    first->SetEnabled(false);
    LoomHelper::QueueOnMainThread(Mark("waited"));
    LoomHelper* second = LoomHelper::Current();
    EXPECT_NE(second, first);
    Step(0.5);
    EXPECT_EQ(trace, (Trace{"waited@1"}));
}

// Workers post; the actions run on the main thread at its next frame, in
// the order they were posted, and a worker's delay counts in game time from
// the first frame that sees it.
TEST_F(LoomHelperTest, WorkersPostOntoTheMainThread) {
    const std::thread::id main = std::this_thread::get_id();
    std::vector<bool> onMain;
    std::promise<void> posted;
    LoomHelper::RunAsync([&] {
        for (int i = 0; i < 3; ++i)
            LoomHelper::QueueOnMainThread([&, i] {
                trace.push_back("worker " + std::to_string(i));
                onMain.push_back(std::this_thread::get_id() == main);
            });
        LoomHelper::QueueOnMainThread(Mark("worker, 1 s later"), 1.0f);
        posted.set_value();
    });
    posted.get_future().wait();
    EXPECT_TRUE(trace.empty());
    Step(0.5);
    EXPECT_EQ(trace, (Trace{"worker 0", "worker 1", "worker 2"}));
    EXPECT_EQ(onMain, (std::vector<bool>{true, true, true}));
    Step(0.5, 3);
    EXPECT_EQ(trace.back(), "worker, 1 s later@3");
    WaitForIdleWorkers();
}

// Eight workers hold their places; a ninth is handed over only once one of
// them has finished, however the threads are scheduled.
TEST_F(LoomHelperTest, AtMostEightWorkerActionsRunAtOnce) {
    std::latch eightRunning(LoomHelper::maxThreads);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> running{0}, peak{0}, finished{0};
    auto hold = [&, released] {
        int now = ++running;
        for (int p = peak.load(); now > p && !peak.compare_exchange_weak(p, now);) {}
        eightRunning.count_down();
        released.wait();
        --running;
        ++finished;
    };
    for (int i = 0; i < LoomHelper::maxThreads; ++i) LoomHelper::RunAsync(hold);
    eightRunning.wait();
    EXPECT_EQ(LoomHelper::numThreads.load(), LoomHelper::maxThreads);

    std::promise<int> ninthSawFinished;
    std::thread caller([&] {  // RunAsync blocks its caller while all places are taken
        LoomHelper::RunAsync([&] { ninthSawFinished.set_value(finished.load()); });
    });
    release.set_value();
    EXPECT_GE(ninthSawFinished.get_future().get(), 1);
    caller.join();
    WaitForIdleWorkers();
    EXPECT_LE(peak.load(), LoomHelper::maxThreads);
}

TEST_F(LoomHelperTest, AFailingWorkerActionIsLoggedAndGivesItsPlaceBack) {
    LoomHelper::RunAsync([] { throw std::runtime_error("worker broke"); });
    WaitForIdleWorkers();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "线程运行失败"));
}

}  // namespace
