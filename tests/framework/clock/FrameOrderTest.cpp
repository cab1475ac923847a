#include "ClockFixture.h"

#include "engine/scene/GameObject.h"
#include "framework/ActionManager.h"
#include "framework/DelayBehaviour.h"
#include "framework/LoomHelper.h"
#include "framework/MyDelayHelper.h"

using spider::testing::Trace;

namespace {

class LateTracer : public Tarnwick::Helpers::DelayBehaviour {
public:
    std::function<void()> onUpdate, onLateUpdate;
    void Update() override { onUpdate(); }
    void LateUpdate() override { onLateUpdate(); }
};

class FrameOrderTest : public spider::testing::ClockFixture {};

// Everything falls due in frame 2 (frames of 0.125 s). The helpers run in
// their Updates, in the order they were made; then the routines' waits, then
// LateUpdate, then the end-of-frame actions.
TEST_F(FrameOrderTest, TheTimedHelpersRunInTheFramesFixedOrder) {
    LoomHelper::Initialize();
    LoomHelper::QueueOnMainThread(Mark("main-thread queue"), 0.25f);
    Spider::Helpers::ActionManager::Instance()->AddAction(0.125f, Mark("action queue"));
    MyDelayHelper::DelayRunning("order", 0.2f, Mark("game-clock delay"));
    auto* tracer = engine::GameObject::Create("tracer")->AddComponent<LateTracer>();
    tracer->DelayDo(engine::WaitForSeconds(0.25), Mark("routine wait"));
    tracer->onUpdate = [&] {
        if (engine::Time::frameCount() == 2) tracer->DelayDo(Mark("end of frame"));
    };
    tracer->onLateUpdate = [&] {
        if (engine::Time::frameCount() == 2) Mark("late update")();
    };
    Step(0.125, 3);
    EXPECT_EQ(trace, (Trace{"main-thread queue@2", "action queue@2", "game-clock delay@2", "routine wait@2",
                            "late update@2", "end of frame@2"}));
}

}  // namespace
