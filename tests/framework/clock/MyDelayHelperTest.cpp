#include "ClockFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/MyDelayHelper.h"
#include "framework/MySystemHelper.h"

using spider::testing::Trace;

namespace {

class MyDelayHelperTest : public spider::testing::ClockFixture {};

// The wait follows the game clock, which runs on while the game is paused,
// and fires on the first frame after the moment has passed.
TEST_F(MyDelayHelperTest, FiresOnTheFirstFrameAfterTheMomentEvenWhilePaused) {
    MyDelayHelper::DelayRunning("reward", 0.5f, Mark("reward"));
    engine::GameObject* object = engine::GameObject::Find("delays/reward");
    ASSERT_NE(object, nullptr);
    engine::Time::setTimeScale(0);
    Step(0.125, 4);
    EXPECT_TRUE(trace.empty()) << "fired on the moment itself";
    Step(0.125);
    EXPECT_EQ(trace, (Trace{"reward@5"}));
    Step(0.125);
    EXPECT_EQ(engine::GameObject::Find("delays/reward"), nullptr);
    EXPECT_EQ(trace.size(), 1u);
}

// "delays/x" is one object's name: a child "x" of an object "delays" is not it.
TEST_F(MyDelayHelperTest, TheStyleNamesAnObjectNotAPath) {
    engine::GameObject* delays = engine::GameObject::Create("delays");
    engine::GameObject::Create("x")->transform()->SetParent(delays->transform());
    MyDelayHelper::DelayRunning("x", 0.1f, Mark("x"));
    engine::GameObject* made = engine::GameObject::Find("delays/x");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform()->parent(), nullptr);
    EXPECT_NE(made->GetComponent<MyDelayHelper>(), nullptr);
    EXPECT_EQ(delays->transform()->GetChild(0)->gameObject()->GetComponent<MyDelayHelper>(), nullptr);
}

// A later call of the same style replaces the moment and the action; other
// styles keep theirs.
TEST_F(MyDelayHelperTest, OneHelperPerStyle) {
    MyDelayHelper::DelayRunning("a", 0.2f, Mark("first a"));
    MyDelayHelper::DelayRunning("b", 0.2f, Mark("b"));
    Step(0.125);
    MyDelayHelper::DelayRunning("a", 0.2f, Mark("second a"));
    Step(0.125, 4);
    EXPECT_EQ(trace, (Trace{"b@2", "second a@3"}));
}

// An action that starts its own style again gets a fresh helper, not the
// one that is going.
TEST_F(MyDelayHelperTest, AnActionMayStartItsOwnStyleAgain) {
    int runs = 0;
    std::function<void()> again = [&] {
        trace.push_back("run@" + std::to_string(engine::Time::frameCount()));
        if (++runs < 3) MyDelayHelper::DelayRunning("again", 0.1f, again);
    };
    MyDelayHelper::DelayRunning("again", 0.1f, again);
    Step(0.125, 8);
    EXPECT_EQ(trace, (Trace{"run@1", "run@2", "run@3"}));
}

}  // namespace
