/*
 * Checks the screen facts that layout depends on: size, safe area and dpi, with a version number
 * that tells whether any of them changed. Setting a size also makes the safe area whole again, and
 * a routed window resize goes through the window layout to reach the same result.
 */
#include "engine/platform/window/Input.h"
#include "engine/platform/window/LifeCycle.h"
#include "engine/platform/window/Screen.h"
#include "engine/platform/window/WindowEventRouter.h"
#include "engine/platform/window/WindowLayout.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class ScreenTest : public spider::testing::WorldFixture {
protected:
    void TearDown() override {
        // These values are static and outlive the world, so they are put back for the next test.
        Screen::SetSize(540, 960);
        Screen::SetDpi(96);
        WorldFixture::TearDown();
    }
};

}  // namespace

// Layout compares the version instead of the values: it must move on every
// real change and stay on a repeat (a resize event of the same size).
TEST_F(ScreenTest, VersionMovesOnlyWhenAFactChanges) {
    Screen::SetSize(540, 960);
    Screen::SetDpi(96);
    // The rows build on each other and must stay in order: setting 600 by 960 again counts as a
    // change only because insets were set before it.
    struct Step {
        const char* what;
        void (*apply)();
        bool changes;
    } steps[] = {
        {"same size", [] { Screen::SetSize(540, 960); }, false},
        {"new size", [] { Screen::SetSize(600, 960); }, true},
        {"insets", [] { Screen::SetSafeArea({0, 34, 600, 892}); }, true},
        {"same insets", [] { Screen::SetSafeArea({0, 34, 600, 892}); }, false},
        {"same size again resets the insets", [] { Screen::SetSize(600, 960); }, true},
        {"size clamped to one pixel", [] { Screen::SetSize(0, -5); }, true},
        {"clamped again", [] { Screen::SetSize(-1, 0); }, false},
        {"dpi", [] { Screen::SetDpi(144); }, true},
        {"same dpi", [] { Screen::SetDpi(144); }, false},
    };
    for (const Step& s : steps) {
        std::uint64_t before = Screen::version();
        s.apply();
        EXPECT_EQ(Screen::version() != before, s.changes) << s.what;
    }
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
}

TEST_F(ScreenTest, SafeAreaIsWholeUntilSetAndResetByTheSize) {
    Screen::SetSize(540, 960);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 540, 960}));
    Screen::SetSafeArea({0, 40, 540, 880});
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 40, 540, 880}));
    Screen::SetSize(1080, 1920);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1080, 1920}));

    // A desktop window's resize gives the whole game area again.
    Screen::SetSafeArea({10, 10, 100, 100});
    WindowLayout layout;
    WindowEventRouter router(Input::Of(*world), LifeCycle::Of(*world), layout);
    router.querySize = [](int& ww, int& wh, int& pw, int& ph) { ww = pw = 600, wh = ph = 960; };
    router.Route(WindowEvent{WindowEvent::Type::Resized});
    // The window is 600 wide but the game area is 540, and the safe area is measured within the
    // game area.
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 540, 960}));
}
