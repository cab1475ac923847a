/*
 * Checks that a chain of steps advances only through the done callback handed to each step. Popups
 * supplies steps that record their name and keep that callback, so a test decides when a step ends
 * by calling CloseLast.
 */
#include "framework/MyRunningHelper.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Steps that each hold their done callback, like popups that call it as they close.
struct Popups {
    std::vector<std::string> shown;
    std::vector<std::function<void()>> open;

    // The step keeps a pointer to this Popups, which must therefore outlive the chain's use of it.
    RunningMethod Step(std::string name) {
        return [this, name](std::function<void()> done) {
            shown.push_back(name);
            open.push_back(std::move(done));
        };
    }
    void CloseLast() {
        // Copied before the call, because the next step pushes onto open while this one runs; the
        // vector may then reallocate and destroy the function being executed.
        auto done = open.back();
        done();
    }
};

TEST(MyRunningHelper, EachStepRunsWhenTheOneBeforeIsDone) {
    Popups popups;
    MyRunningHelper chain;
    chain.AppendRunning(popups.Step("a"));
    chain.AppendRunning(popups.Step("b"));
    chain.AppendRunning(popups.Step("c"));
    chain.StartRunning();
    EXPECT_EQ(popups.shown, (std::vector<std::string>{"a"}));
    popups.CloseLast();
    EXPECT_EQ(popups.shown, (std::vector<std::string>{"a", "b"}));
    popups.CloseLast();
    popups.CloseLast();
    EXPECT_EQ(popups.shown, (std::vector<std::string>{"a", "b", "c"}));
    popups.CloseLast();  // after the last step: nothing more
    EXPECT_EQ(popups.shown.size(), 3u);
}

TEST(MyRunningHelper, AStepCallingBackTwiceRunsTheNextTwo) {
    Popups popups;
    MyRunningHelper chain;
    // The first done starts b and the second starts c, although b has not called back.
    chain.AppendRunning([](std::function<void()> done) {
        done();
        done();
    });
    chain.AppendRunning(popups.Step("b"));
    chain.AppendRunning(popups.Step("c"));
    chain.StartRunning();
    EXPECT_EQ(popups.shown, (std::vector<std::string>{"b", "c"}));
}

TEST(MyRunningHelper, AnEmptyChainDoesNothing) {
    MyRunningHelper chain;
    chain.StartRunning();
    SUCCEED();
}

// The table makes the chain in a function and leaves; the popups close later.
TEST(MyRunningHelper, TheChainOutlivesItsMaker) {
    Popups popups;
    {
        MyRunningHelper chain;
        chain.AppendRunning(popups.Step("a"));
        chain.AppendRunning(popups.Step("b"));
        chain.StartRunning();
    }
    // The chain variable is gone here, so a's stored callback alone must still reach b.
    popups.CloseLast();
    EXPECT_EQ(popups.shown, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
