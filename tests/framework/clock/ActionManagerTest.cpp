#include "ClockFixture.h"

#include "engine/scene/GameObject.h"
#include "framework/ActionManager.h"

using Spider::Helpers::ActionManager;
using spider::testing::Trace;

namespace {

class ActionManagerTest : public spider::testing::ClockFixture {};

TEST_F(ActionManagerTest, IsOneObjectKeptAcrossLoadsWithAQueueOfItsOwn) {
    EXPECT_EQ(ActionManager::ActionCount(), 0);
    EXPECT_EQ(ActionManager::TaskAction(), nullptr);
    ActionManager* manager = ActionManager::Instance();
    EXPECT_EQ(ActionManager::Instance(), manager);
    EXPECT_EQ(manager->gameObject()->name(), "ActionManager");
    manager->AddAction([] {});
    world->UnloadScene();
    Step();
    EXPECT_EQ(ActionManager::Instance(), manager);
    EXPECT_EQ(ActionManager::ActionCount(), 1);
}

// Two actions of 0.5 s in frames of 0.125 s: a waits four frames and runs
// on the fifth; b waits until a is marked finished, then the frame after
// removes a and b's own 0.5 s start.
TEST_F(ActionManagerTest, TheHeadWaitsRunsAndHoldsBackTheRestUntilFinished) {
    ActionManager* manager = ActionManager::Instance();
    manager->AddAction(0.5f, Mark("a"));
    manager->AddAction(0.5f, Mark("b"));
    Step(0.125, 5);
    EXPECT_EQ(trace, (Trace{"a@5"}));
    EXPECT_TRUE(ActionManager::TaskAction()->Start);
    Step(0.125, 20);
    EXPECT_EQ(trace, (Trace{"a@5"})) << "b ran before a was finished";
    EXPECT_EQ(ActionManager::ActionCount(), 2);
    manager->SendFinish();
    Step(0.125, 5);
    EXPECT_EQ(ActionManager::ActionCount(), 1);
    EXPECT_EQ(trace, (Trace{"a@5"}));
    Step(0.125);
    EXPECT_EQ(trace, (Trace{"a@5", "b@31"}));
}

TEST_F(ActionManagerTest, WaitsInGameTimeSoAPausedGameHoldsTheQueue) {
    ActionManager* manager = ActionManager::Instance();
    manager->AddAction(0.25f, Mark("a"));
    engine::Time::setTimeScale(0);
    Step(0.125, 10);
    engine::Time::setTimeScale(1);
    Step(0.125, 3);
    EXPECT_EQ(trace, (Trace{"a@13"}));
}

// Invoke runs a waiting head at once (the table does); an action may finish
// and remove its own entry while it runs without harm to the next one.
TEST_F(ActionManagerTest, AnActionThatRemovesItselfLeavesTheNextOneWaiting) {
    ActionManager* manager = ActionManager::Instance();
    manager->AddAction(5.0f, [&] {
        trace.push_back("a");
        manager->RemoveAction();
    });
    manager->AddAction(Mark("b"));
    manager->Invoke();
    EXPECT_EQ(trace, (Trace{"a"}));
    ASSERT_EQ(ActionManager::ActionCount(), 1);
    EXPECT_FALSE(ActionManager::TaskAction()->Start) << "b was marked started without running";
    Step(0.125);
    EXPECT_EQ(trace, (Trace{"a", "b@1"}));
}

// The action reaches a screen that is gone before its time comes: it is
// skipped and counts as finished, so the queue goes on.
TEST_F(ActionManagerTest, AnActionWhoseOwnerIsGoneIsSkippedAndTheQueueGoesOn) {
    ActionManager* manager = ActionManager::Instance();
    engine::GameObject* screen = engine::GameObject::Create("screen");
    manager->AddAction(screen, 0.25f, Mark("screen's action"));
    manager->AddAction(Mark("next"));
    engine::Object::Destroy(screen);
    Step(0.125, 5);
    EXPECT_EQ(trace, (Trace{"next@5"}));
}

TEST_F(ActionManagerTest, ClearAllEmptiesTheQueue) {
    ActionManager* manager = ActionManager::Instance();
    manager->AddAction(0.25f, Mark("a"));
    Step(0.125);
    manager->ClearAll();
    manager->AddAction(0.25f, Mark("b"));
    Step(0.125, 3);
    EXPECT_EQ(trace, (Trace{"b@4"})) << "the wait of a carried over";
}

}  // namespace
