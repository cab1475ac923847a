#include "engine/platform/window/LifeCycle.h"
#include "engine/scene/GameObject.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

struct LifeRecorder : Component {
    std::vector<std::string>* calls = nullptr;
    void OnApplicationPause(bool p) override { calls->push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { calls->push_back(f ? "focus" : "blur"); }
};

class LifeCycleTest : public spider::testing::WorldFixture {};

TEST_F(LifeCycleTest, EachChangeOfStateIsReportedOnce) {
    std::vector<std::string> calls;
    GameObject::Create("app")->AddComponent<LifeRecorder>()->calls = &calls;
    LifeCycle& life = LifeCycle::Of(*world);
    // As a window system reports a minimise: focus lost, hidden, minimised.
    life.SetFocused(false);
    life.SetPaused(true);
    life.SetPaused(true);
    life.SetFocused(false);
    // And a restore: shown, restored, focus gained, more of the same.
    life.SetPaused(false);
    life.SetPaused(false);
    life.SetFocused(true);
    life.SetFocused(true);
    // Starting state is running and focused: these say nothing new.
    EXPECT_EQ(calls, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

TEST_F(LifeCycleTest, QuitRequestStaysUntilTheLoopEnds) {
    LifeCycle& life = LifeCycle::Of(*world);
    EXPECT_FALSE(life.quitRequested());
    life.RequestQuit();
    Step();
    EXPECT_TRUE(life.quitRequested());
}

}  // namespace
