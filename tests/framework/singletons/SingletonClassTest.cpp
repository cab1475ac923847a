/*
 * Checks that the shared instance is made once, initialised once, replaced after Dispose and made
 * only once when eight threads ask together. Each test uses its own Counted<N>, a separate type
 * with a separate instance.
 */
#include "framework/SingletonClass.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <memory>
#include <thread>
#include <vector>

using Tarnwick::Helpers::SingletonClass;

namespace {

// Shared by all Counted<N>, so a test that reads it must reset it first.
std::atomic<int> g_made{0};

template <int N>
class Counted : public SingletonClass<Counted<N>> {
public:
    Counted() { ++g_made; }
    int inits = 0;
    Counted* seenInInit = nullptr;

protected:
    void Init() override {
        ++inits;
        seenInInit = Counted::Get().get();
    }
};

TEST(SingletonClass, GetMakesOneInstanceAndRunsInitOnceForIt) {
    using C = Counted<1>;
    auto first = C::Get();
    EXPECT_EQ(C::Get(), first);
    EXPECT_EQ(first->inits, 1);
    EXPECT_EQ(first->seenInInit, first.get()) << "Init reaching Get found another instance";
}

TEST(SingletonClass, AfterDisposeGetMakesAFreshInstanceAndHoldersKeepTheOld) {
    using C = Counted<2>;
    // Holding the old instance keeps its address in use, so the comparison below cannot meet a
    // reused one.
    auto old = C::Get();
    C::Dispose();
    auto fresh = C::Get();
    EXPECT_NE(fresh, old);
    EXPECT_EQ(fresh->inits, 1);
    EXPECT_EQ(old->inits, 1);
}

TEST(SingletonClass, ThreadsAskingAtOnceGetTheOneInstance) {
    using C = Counted<3>;
    C::Dispose();
    g_made = 0;
    constexpr int kThreads = 8;
    std::latch start(kThreads);
    std::vector<std::shared_ptr<C>> got(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            // Holds the threads until all have arrived, so their Get calls overlap.
            start.arrive_and_wait();
            got[i] = C::Get();
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(g_made.load(), 1);
    for (auto& g : got) EXPECT_EQ(g, got[0]);
}

}  // namespace
