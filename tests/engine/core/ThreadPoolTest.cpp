#include "engine/core/Log.h"
#include "engine/core/ThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <stdexcept>

namespace {

// Three workers, three jobs that wait for each other: they can only all
// finish when they run at the same time.
TEST(ThreadPool, RunsAsManyJobsAtOnceAsItHasWorkers) {
    std::latch together(3);  // outlives the pool, whose workers may still be leaving it
    engine::ThreadPool pool(3);
    for (int i = 0; i < 3; ++i) pool.Submit([&] { together.arrive_and_wait(); });
    together.wait();
    EXPECT_EQ(pool.WorkerCount(), 3u);
}

TEST(ThreadPool, DestroyingThePoolFinishesTheJobsSubmittedAndAFailureEndsNoWorker) {
    engine::LogCapture log;
    std::atomic<int> ran{0};
    {
        engine::ThreadPool pool(1);
        pool.Submit([] { throw std::runtime_error("job broke"); });
        for (int i = 0; i < 5; ++i) pool.Submit([&] { ++ran; });
    }
    EXPECT_EQ(ran.load(), 5);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "job broke"));
}

}  // namespace
