#include "ClockFixture.h"

#include "framework/LoomHelper.h"
#include "framework/ThreadHelper.h"

#include <thread>

namespace {

class ThreadHelperTest : public spider::testing::ClockFixture {};

// The background thread hands the listener to the main thread; the listener
// runs there at the next frame.
TEST_F(ThreadHelperTest, TheListenerRunsOnTheMainThreadAfterTheThreadStarted) {
    Spider::ThreadHelper* helper = Spider::ThreadHelper::Get();
    const std::thread::id main = std::this_thread::get_id();
    std::thread::id ranOn;
    helper->AddListener([&] { ranOn = std::this_thread::get_id(); });
    helper->ThreadStart();
    helper->RemoveAllListeners();  // joins the thread: its post is in by now
    helper->AddListener([&] { ranOn = std::this_thread::get_id(); });
    Step();
    EXPECT_EQ(ranOn, main);
}

TEST_F(ThreadHelperTest, AListenerReplacesTheOneBeforeAndNoneRunsAfterRemoval) {
    Spider::ThreadHelper* helper = Spider::ThreadHelper::Get();
    std::string ran;
    helper->AddListener([&] { ran += "first;"; });
    helper->AddListener([&] { ran += "second;"; });
    helper->DoAction();
    helper->RemoveAllListeners();
    helper->DoAction();
    EXPECT_EQ(ran, "second;");
}

// The thread's post arrives after the helper was destroyed: nothing runs.
// (Disabling joins the thread, so its post is in before the destroy.)
TEST_F(ThreadHelperTest, APostThatFindsTheHelperGoingRunsNothing) {
    Spider::ThreadHelper* helper = Spider::ThreadHelper::Get();
    bool ran = false;
    helper->AddListener([&] { ran = true; });
    helper->ThreadStart();
    helper->SetEnabled(false);
    helper->Dispose();
    Step();
    Step();
    EXPECT_FALSE(ran);
}

// Destroyed with its thread just started, the helper joins it on the way out.
TEST_F(ThreadHelperTest, DestroyingTheHelperJoinsItsThread) {
    Spider::ThreadHelper* helper = Spider::ThreadHelper::Get();
    helper->ThreadStart();
    helper->Dispose();
    Step();
    EXPECT_EQ(Spider::ThreadHelper::Get()->gameObject()->name(), "ThreadHelper");
}

}  // namespace
