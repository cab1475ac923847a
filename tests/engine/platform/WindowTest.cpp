/*
 * Tests the way from the window system to the game: the opening size, the choice of video driver,
 * the mapping of window points to game coordinates, and the routing of window events. The router
 * turns raw events into input, life cycle changes and requests to redraw, using a layout that a
 * resize updates. Routed input is read after a world step, which makes it the events of that
 * frame. Screen holds its size statically, so tests that resize put it back.
 */
#include "engine/platform/window/Input.h"
#include "engine/platform/window/LifeCycle.h"
#include "engine/platform/window/Screen.h"
#include "engine/platform/window/Window.h"
#include "engine/platform/window/WindowEventRouter.h"
#include "engine/platform/window/WindowLayout.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(WindowLayoutTest, OpeningSizeIs85PercentOfTheUsableHeight) {
    int w = 0, h = 0;
    // 85 % of 1040 is 884, and 884 * 9 / 16 = 497.25 gives a width of 497.
    WindowLayout::InitialSize(1920, 1040, w, h);
    EXPECT_EQ(h, 884);
    EXPECT_EQ(w, 497);
    WindowLayout::InitialSize(0, 0, w, h);  // unknown display
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    // 85 % of 1600 is 1360, which would need a width of 765. The width of 300 decides instead, and
    // 300 * 16 / 9 gives 533.
    WindowLayout::InitialSize(300, 1600, w, h);  // too narrow for 85 %: fit the width
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 533);
    WindowLayout::InitialSize(200, 300, w, h);  // a tiny display: no smaller than the window may be
    EXPECT_EQ(w, WindowLayout::kMinimumWidth);
    EXPECT_EQ(h, WindowLayout::kMinimumHeight);
    // Cross-multiplying compares the two ratios in whole numbers, so the minimum size must have
    // the exact shape of the game area, with no rounding to hide a difference.
    EXPECT_EQ(WindowLayout::kMinimumWidth * GameArea::kAspectHeight,
              WindowLayout::kMinimumHeight * GameArea::kAspectWidth);
}

// Asking a window system library for a display it cannot reach prints its own
// complaint (libwayland's about XDG_RUNTIME_DIR) before the game's message.
TEST(WindowTest, OnlyWindowSystemsTheEnvironmentNamesAreTried) {
    struct Case {
        DisplayEnvironment env;  // SDL_VIDEODRIVER, DISPLAY, WAYLAND_DISPLAY, XDG_RUNTIME_DIR
        // No value means there is no window system to try. An empty name means no driver is forced
        // and SDL makes the choice.
        std::optional<std::string> want;
    };
    // DISPLAY alone is enough for x11. Wayland needs a socket that can be located, by an absolute
    // path or through the runtime folder, so the fourth case falls to x11 although WAYLAND_DISPLAY
    // is set.
    const Case cases[] = {
        {{"", "", "", ""}, std::nullopt},
        {{"", "", "wayland-0", ""}, std::nullopt},  // a relative socket needs XDG_RUNTIME_DIR
        {{"", ":0", "", ""}, "x11"},
        {{"", ":0", "wayland-0", ""}, "x11"},
        {{"", "", "wayland-0", "/run/user/1000"}, "wayland"},
        {{"", "", "", "/run/user/1000"}, "wayland"},  // the default socket there
        {{"", "", "/run/user/1000/wayland-0", ""}, "wayland"},
        {{"", ":0", "wayland-0", "/run/user/1000"}, ""},  // both: SDL's own order
        {{"offscreen", "", "", ""}, ""},               // asked for by name
    };
    for (const Case& c : cases) {
        auto got = Window::VideoDriverFor(c.env);
        EXPECT_EQ(got, c.want) << "DISPLAY=" << c.env.display << " WAYLAND_DISPLAY=" << c.env.waylandDisplay
                               << " XDG_RUNTIME_DIR=" << c.env.runtimeDir;
    }
}

TEST(WindowLayoutTest, WindowPointsMapIntoTheGameAreaBottomUp) {
    WindowLayout layout;
    layout.Update(400, 480, 800, 960);  // high-DPI: 2 pixels a point; area 540x960 at x = 130
    EXPECT_EQ(layout.area().x, 130);
    // Points are scaled to pixels, the area's left edge is taken off and y is flipped: 65 * 2 -
    // 130 = 0, and 960 - 0 = 960.
    Vector2 topLeft = layout.WindowToScreen(65, 0);
    EXPECT_FLOAT_EQ(topLeft.x, 0);
    EXPECT_FLOAT_EQ(topLeft.y, 960);
    Vector2 centre = layout.WindowToScreen(200, 240);
    EXPECT_FLOAT_EQ(centre.x, 270);
    EXPECT_FLOAT_EQ(centre.y, 480);
    // A point on the side bar is not clamped to the area: 10 * 2 - 130 = -110, so x stays
    // negative.
    Vector2 onBar = layout.WindowToScreen(10, 480);
    EXPECT_LT(onBar.x, 0);
    EXPECT_FLOAT_EQ(onBar.y, 0);
}

// Drives a router over the fixture's world with a layout of one pixel a point, so the expected
// positions differ from the window's by the 30 pixel bar and the flipped y alone.
class WindowEventRouterTest : public spider::testing::WorldFixture {
protected:
    void SetUp() override {
        // The base sets up the world first, because the router is built from that world's Input
        // and LifeCycle.
        WorldFixture::SetUp();
        layout.Update(600, 960, 600, 960);  // area 540x960 at x = 30
        router = std::make_unique<WindowEventRouter>(Input::Of(*world), LifeCycle::Of(*world), layout);
    }
    // Positions are in window points counted from the top left, as the window system reports them.
    // Events without a position leave them at zero.
    void Route(WindowEvent::Type type, float x = 0, float y = 0) {
        WindowEvent e{type};
        e.x = x;
        e.y = y;
        router->Route(e);
    }
    // Steps the world once, so what was routed since the last step becomes the current frame's
    // events.
    const std::vector<InputEvent>& Frame() {
        Step();
        return Input::Of(*world).FrameEvents();
    }

    // The router works on this very layout, as the resize test shows by reading it afterwards.
    // Declared before the router, it is also destroyed after it.
    WindowLayout layout;
    std::unique_ptr<WindowEventRouter> router;
};

TEST_F(WindowEventRouterTest, PointerEventsReachInputInGameCoordinates) {
    using T = WindowEvent::Type;
    // The bottom left corner of the area: 30 - 30 = 0 and 960 - 960 = 0. The release at (570, 0)
    // is the opposite corner, (540, 960).
    Route(T::PointerDown, 30, 960);
    Route(T::PointerMove, 300, 480);
    Route(T::PointerUp, 570, 0);
    Route(T::PointerUp, 570, 0);  // a stray release: dropped
    const auto& events = Frame();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, InputEvent::Type::PointerDown);
    EXPECT_EQ(events[0].position, Vector2(0, 0));
    EXPECT_EQ(events[1].type, InputEvent::Type::PointerMove);
    EXPECT_EQ(events[1].position, Vector2(270, 480));
    EXPECT_EQ(events[2].type, InputEvent::Type::PointerUp);
    EXPECT_EQ(events[2].position, Vector2(540, 960));
    EXPECT_FALSE(Input::Of(*world).GetMouseButton(0));

    // A press whose release was lost (outside the window) is closed before the next.
    Route(T::PointerDown, 100, 100);
    // Two presses give three events: down, an added up, and down again. The button therefore ends
    // the frame held.
    Route(T::PointerDown, 200, 200);
    const auto& again = Frame();
    ASSERT_EQ(again.size(), 3u);
    EXPECT_EQ(again[1].type, InputEvent::Type::PointerUp);
    EXPECT_TRUE(Input::Of(*world).GetMouseButton(0));
}

TEST_F(WindowEventRouterTest, KeysWheelAndTextReachInput) {
    WindowEvent down{WindowEvent::Type::KeyDown};
    down.key = KeyCode::Escape;
    router->Route(down);
    WindowEvent repeat = down;
    repeat.repeat = true;
    router->Route(repeat);  // auto-repeat must not press back twice
    WindowEvent wheel{WindowEvent::Type::Wheel};
    wheel.wheelY = -2;
    router->Route(wheel);
    WindowEvent text{WindowEvent::Type::Text};
    text.text = "é";
    router->Route(text);
    const auto& events = Frame();
    // Four events were routed and three arrive, since the repeated key is dropped. That puts the
    // text last, at index 2.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_TRUE(Input::Of(*world).GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::Of(*world).mouseScrollDelta(), Vector2(0, -2));
    EXPECT_EQ(events[2].text, "é");
}

// A modifier is held from its press to its release, across frames, so a wheel
// turn in between knows it (Ctrl and the wheel zoom).
TEST_F(WindowEventRouterTest, AKeyIsHeldFromItsPressToItsRelease) {
    WindowEvent key{WindowEvent::Type::KeyDown};
    key.key = KeyCode::LeftControl;
    router->Route(key);
    Frame();
    Input& input = Input::Of(*world);
    EXPECT_TRUE(input.GetKey(KeyCode::LeftControl) && input.controlHeld());
    Frame();
    EXPECT_TRUE(input.controlHeld()) << "a frame later, still down";
    EXPECT_FALSE(input.GetKeyDown(KeyCode::LeftControl)) << "pressed once only";
    // The right key goes down before the left one comes up, within one frame. Control must count
    // as held while either is down, so releasing the left one does not end it.
    key.key = KeyCode::RightControl;
    router->Route(key);
    key.type = WindowEvent::Type::KeyUp;
    key.key = KeyCode::LeftControl;
    router->Route(key);
    Frame();
    EXPECT_FALSE(input.GetKey(KeyCode::LeftControl));
    EXPECT_TRUE(input.controlHeld()) << "the other Ctrl is down";
    key.key = KeyCode::RightControl;
    router->Route(key);
    Frame();
    EXPECT_FALSE(input.controlHeld());
}

TEST_F(WindowEventRouterTest, ResizeMovesTheGameAreaAndScreen) {
    // Stands in for asking the real window for its size, first in points and then in pixels.
    router->querySize = [](int& ww, int& wh, int& pw, int& ph) {
        ww = 500, wh = 500;
        pw = 1000, ph = 1000;  // high-DPI
    };
    Route(WindowEvent::Type::Resized);
    EXPECT_EQ(Screen::height(), 1000);
    // 1000 * 9 / 16 = 562.5 is rounded to 563, and half of the remaining 437 pixels leaves the
    // area at x = 218.
    EXPECT_EQ(Screen::width(), 563);
    EXPECT_EQ(layout.area().x, 218);
    // The press uses the new layout: 250 * 2 - 218 = 282 across and 1000 - 500 = 500 up.
    Route(WindowEvent::Type::PointerDown, 250, 250);
    const auto& events = Frame();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NEAR(events[0].position.x, 282, 0.01);
    EXPECT_NEAR(events[0].position.y, 500, 0.01);
    Screen::SetSize(540, 960);
}

TEST_F(WindowEventRouterTest, WindowStatesDriveTheLifeCycle) {
    using T = WindowEvent::Type;
    LifeCycle& life = LifeCycle::Of(*world);
    Route(T::Minimized);
    EXPECT_TRUE(life.paused());
    Route(T::Restored);
    EXPECT_FALSE(life.paused());
    Route(T::FocusLost);
    EXPECT_FALSE(life.focused());
    Route(T::FocusGained);
    EXPECT_TRUE(life.focused());
    // Checked before the close request, to show that minimizing and losing focus do not ask to
    // quit by themselves.
    EXPECT_FALSE(life.quitRequested());
    Route(T::CloseRequested);
    EXPECT_TRUE(life.quitRequested());
}

TEST_F(WindowEventRouterTest, AnUncoveredResizedOrRestoredWindowAsksToBeDrawnAnew) {
    using T = WindowEvent::Type;
    int lost = 0;
    router->pictureLost = [&lost] { ++lost; };
    const std::pair<T, bool> cases[] = {
        {T::Exposed, true},        {T::Resized, true},      {T::Restored, true},    {T::Minimized, false},
        {T::FocusGained, false},   {T::FocusLost, false},   {T::PointerMove, false}, {T::KeyDown, false},
    };
    for (const auto& [type, asks] : cases) {
        // Counting from the value before each event keeps one wrong case from upsetting those
        // after it, and also catches a single event that asks twice.
        const int before = lost;
        Route(type);
        EXPECT_EQ(lost - before, asks ? 1 : 0) << int(type);
    }
    Screen::SetSize(540, 960);
}

}  // namespace
