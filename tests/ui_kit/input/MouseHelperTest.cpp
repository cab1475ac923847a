/*
 * Checks which press and release listeners hear a queued mouse press or release, and how often.
 */
#include "engine/platform/window/Input.h"
#include "support/WorldFixture.h"
#include "ui_kit/MouseHelper.h"

#include <string>
#include <vector>

using Tarnwick::Helpers::MouseHelper;

namespace {

class MouseHelperTest : public spider::testing::WorldFixture {
protected:
    void Press() {
        engine::Input::Of(*world).QueuePointerDown({10, 10});
        Step();
    }
    void Release() {
        engine::Input::Of(*world).QueuePointerUp({10, 10});
        Step();
    }
    std::vector<std::string> heard;
};

}  // namespace

// The first press reaches both press listeners and the first release the once listener. Both once
// listeners are then used up, so the second press adds only "down" and the second release adds
// nothing.
TEST_F(MouseHelperTest, OnceListenersHearOnlyTheNextPressOrRelease) {
    MouseHelper* mouse = MouseHelper::Get();
    mouse->onMouseDownClick.Add([this] { heard.push_back("down"); });
    mouse->onMouseDownOnceClick.Add([this] { heard.push_back("down once"); });
    mouse->onMouseUpOnceClick.Add([this] { heard.push_back("up once"); });
    Step();
    EXPECT_TRUE(heard.empty());

    Press();
    Release();
    Press();
    Release();
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "down once", "up once", "down"}));
}
