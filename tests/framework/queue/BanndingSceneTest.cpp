#include "framework/StackFixture.h"

using spider::testing::Trace;

namespace {

class BanndingSceneTest : public spider::testing::StackFixture {};

// Three popups queued after a win: each shows 0.4 s after the table showed
// again; the back key closes the top popup, but not while a scene plays its
// effect nor during the queue's 0.4 s lock.
TEST_F(BanndingSceneTest, ThreeQueuedPopupsShowOneAfterAnotherAndEscapeClosesEach) {
    BaseScene* table = OpenTable();
    RunTo(0.1);
    MyStackHelper::AppendStack(PopupStep("first"));
    MyStackHelper::AppendStack(PopupStep("second"));
    MyStackHelper::AppendStack(PopupStep("third"));
    MyStackHelper::BanndingScene(table);
    for (double at : {0.11, 1.0, 1.2, 1.43, 2.0, 2.43, 3.0, 4.0}) {
        RunTo(at);
        PressEscape();
    }
    RunTo(5.0);
    EXPECT_EQ(trace, (Trace{
                         "table Opened@0.02",
                         "first opens@0.10",
                         "table Hided@0.12",
                         "first Opened@0.12",
                         // 0.11: the table hides and the popup opens; nothing happens
                         "first back@1.01",
                         "first Closed@1.02",
                         "table Showed@1.02",
                         // 1.2: the queue's input lock; nothing happens
                         "second opens@1.42",
                         "table Hided@1.44",
                         "second Opened@1.44",
                         // 1.43: the second popup opens; nothing happens
                         "second back@2.01",
                         "second Closed@2.02",
                         "table Showed@2.02",
                         "third opens@2.42",
                         "table Hided@2.44",
                         "third Opened@2.44",
                         "third back@3.01",
                         "third Closed@3.02",
                         "table Showed@3.02",
                         // 4.0: the table has no back action and swallows the key
                     }));
    EXPECT_TRUE(MyStackHelper::GetStackMethods().empty());
    EXPECT_FALSE(InputLocked());
}

// A (false), B (opens a popup), C: the binding runs A and B; C runs 0.4 s
// after the table shows again, with input locked meanwhile.
TEST_F(BanndingSceneTest, TheQueueGoesOnPointFourSecondsAfterTheTableShowsAgain) {
    BaseScene* table = OpenTable();
    RunTo(0.1);
    MyStackHelper::AppendStack(StepNamed("A", false));
    MyStackHelper::AppendStack([this] {
        Note("B");
        OpenPopup("popup");
        return true;
    });
    MyStackHelper::AppendStack(StepNamed("C", false));
    MyStackHelper::BanndingScene(table);
    EXPECT_EQ(trace, (Trace{"table Opened@0.02", "A@0.10", "B@0.10"}));
    RunTo(1.0);
    MySceneManager::GetDefault()->Close();
    trace.clear();
    struct Instant {
        double at;
        bool locked;
        Trace trace;
    };
    const Instant instants[] = {
        {1.01, false, {}},  // the popup's close effect holds the back key only
        {1.03, true, {"popup Closed@1.02", "table Showed@1.02"}},
        {1.41, true, {"popup Closed@1.02", "table Showed@1.02"}},
        {1.43, false, {"popup Closed@1.02", "table Showed@1.02", "C@1.42"}},
    };
    for (const Instant& i : instants) {
        RunTo(i.at);
        SCOPED_TRACE(i.at);
        EXPECT_EQ(InputLocked(), i.locked);
        EXPECT_EQ(trace, i.trace);
    }
}

// The re-check: another popup opened within the 0.4 s leaves the table
// hidden when the time is up, so the queue waits for the next "Showed".
TEST_F(BanndingSceneTest, APopupOpenedWithinTheLockHoldsTheQueueUntilTheTableShowsAgain) {
    BaseScene* table = OpenTable();
    RunTo(0.1);
    MyStackHelper::AppendStack(PopupStep("first"));
    MyStackHelper::AppendStack(StepNamed("next", false));
    MyStackHelper::BanndingScene(table);
    RunTo(1.0);
    MySceneManager::GetDefault()->Close();
    RunTo(1.2);
    OpenPopup("other");
    RunTo(2.0);
    EXPECT_EQ(trace.back(), "other Opened@1.22");
    MySceneManager::GetDefault()->Close();
    RunTo(3.0);
    EXPECT_EQ(Trace(trace.end() - 3, trace.end()), (Trace{"other Closed@2.02", "table Showed@2.02", "next@2.42"}));
}

TEST_F(BanndingSceneTest, WithIsNotUpdateSetOneShowedPassesAndClearsIt) {
    BaseScene* table = OpenTable();
    RunTo(0.1);
    MyStackHelper::AppendStack(PopupStep("first"));
    MyStackHelper::AppendStack(StepNamed("next", false));
    MyStackHelper::BanndingScene(table);
    RunTo(1.0);
    MyStackHelper::is_not_update = true;
    MySceneManager::GetDefault()->Close();
    RunTo(1.5);
    EXPECT_FALSE(MyStackHelper::is_not_update);
    EXPECT_EQ(MyStackHelper::GetStackMethods().size(), 1u);
    OpenPopup("other");
    RunTo(2.0);
    MySceneManager::GetDefault()->Close();
    RunTo(3.0);
    EXPECT_EQ(trace.back(), "next@2.42");
}

// The queue keeps one listener of its own on the scene: binding again adds
// no second one (which would run the queue twice per "Showed"), and the
// scene's other listeners stay.
TEST_F(BanndingSceneTest, BindingTheSceneTwiceLeavesOneQueueListenerAndKeepsTheOthers) {
    BaseScene* table = OpenTable();  // its watcher is a listener of another's
    RunTo(0.1);
    MyStackHelper::BanndingScene(table);
    MyStackHelper::BanndingScene(table);
    EXPECT_EQ(table->events.Count(), 2u);
    MyStackHelper::AppendStack(PopupStep("first"));
    MyStackHelper::AppendStack(StepNamed("next", false));
    MyStackHelper::UpdateStack();
    RunTo(1.0);
    MySceneManager::GetDefault()->Close();
    RunTo(2.0);
    EXPECT_EQ(Trace(trace.end() - 3, trace.end()), (Trace{"first Closed@1.02", "table Showed@1.02", "next@1.42"}))
        << "the table's own listener was dropped by the binding";
}

}  // namespace
