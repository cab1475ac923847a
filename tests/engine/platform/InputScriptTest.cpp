/*
 * Checks scripted input from text to delivered events. The parser turns each line into a timed
 * event aimed at a point, a node path or a key, and refuses the script at a bad line. The player
 * then feeds due events to the world's input as game time advances, and asks a resolver for the
 * position of a named node. Events can be read after the world's step, so the player tests advance
 * first, step next and then look.
 */
#include "engine/core/Log.h"
#include "engine/platform/window/Input.h"
#include "engine/platform/window/InputScript.h"
#include "engine/platform/window/InputScriptPlayer.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

#include <map>

using namespace engine;

namespace {

TEST(InputScriptTest, ParsesPointsPathsAndKeys) {
    InputScript script;
    // The text mixes a comment, a blank line, a CRLF ending and stray spaces around a line; none
    // of them may change the events.
    auto r = script.Parse(
        "# a tap and a drag\n"
        "0     press 270 480\r\n"
        "\n"
        "0.25  move 300.5 -10\n"
        "  0.5 release 300 480   \n"
        "1     press main_canvas/root/Audio Source\n"
        "1     key Escape\n"
        "2     press 1e39 5\n");
    ASSERT_TRUE(r.ok) << r.error;
    const auto& e = script.events();
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[0].action, InputScriptEvent::Action::Press);
    EXPECT_EQ(*e[0].point, Vector2(270, 480));
    EXPECT_EQ(e[0].line, 2);
    EXPECT_EQ(*e[1].point, Vector2(300.5f, -10));
    EXPECT_DOUBLE_EQ(e[1].time, 0.25);
    EXPECT_EQ(e[2].action, InputScriptEvent::Action::Release);
    EXPECT_FALSE(e[3].point);
    EXPECT_EQ(e[3].path, "main_canvas/root/Audio Source");  // names may hold spaces
    EXPECT_EQ(e[4].key, KeyCode::Escape);
    // Past the range of a screen coordinate the words are no point (an infinite one would be) but a name.
    EXPECT_FALSE(e[5].point);
    // The largest float is about 3.4e38, so 1e39 does not fit.
    EXPECT_EQ(e[5].path, "1e39 5");
}

TEST(InputScriptTest, RejectsBadLinesWithTheirNumber) {
    // Maps a script to a part of its error message. Only the part is searched for, so the rest of
    // the wording may change.
    const std::map<std::string, std::string> bad = {
        {"soon press 1 2", "line 1: 'soon' is no time"},
        {"-1 press 1 2", "is no time"},
        {"nan press 1 2", "is no time"},
        {"1 tap 1 2", "'tap' is not press"},
        {"1 press", "needs a target"},
        {"1 key Hyper", "unknown key 'Hyper'"},
        {"2 press 1 2\n1 press 1 2", "line 2: times must not go backwards"},
    };
    for (const auto& [text, message] : bad) {
        InputScript script;
        auto r = script.Parse(text);
        EXPECT_FALSE(r.ok) << text;
        EXPECT_NE(r.error.find(message), std::string::npos) << text << " -> " << r.error;
    }
    InputScript script;
    EXPECT_FALSE(script.Load("/nonexistent/script.txt").ok);
}

class InputScriptPlayerTest : public spider::testing::WorldFixture {
protected:
    static constexpr double kStep = 1.0 / 120.0;

    // Runs frames as the app's loop does; returns the frame index of each event seen.
    std::vector<std::pair<int, InputEvent>> Play(InputScriptPlayer& player, int frames) {
        // Frame 0 is played at time 0, and time grows after the step, so frame f sees the sum of f
        // steps.
        std::vector<std::pair<int, InputEvent>> seen;
        double gameTime = 0;
        for (int f = 0; f < frames; ++f) {
            player.Advance(gameTime);
            world->Step(kStep);
            gameTime += kStep;
            // Read within the same frame because the list holds that frame's events only.
            for (const InputEvent& e : Input::Of(*world).FrameEvents()) seen.emplace_back(f, e);
        }
        return seen;
    }
};

TEST_F(InputScriptPlayerTest, EventsArriveInTheFrameTheirTimeFallsIn) {
    InputScript script;
    ASSERT_TRUE(script.Parse("0 press 10 20\n"
                             "0 release 10 20\n"
                             "0.5 move 30 40\n"
                             "1 key Escape\n"
                             "1.004 release 1 1\n").ok);
    InputScriptPlayer player(script, Input::Of(*world));
    auto seen = Play(player, 125);
    // Five lines give six events: a key line produces a key down and a key up.
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0].first, 0);  // press and release in one frame: still a click
    EXPECT_EQ(seen[1].first, 0);
    EXPECT_EQ(seen[2].first, 60);  // 0.5 s at 1/120 s a frame
    EXPECT_EQ(seen[2].second.position, Vector2(30, 40));
    EXPECT_EQ(seen[3].first, 120);  // 120 summed steps must not miss 1.0
    EXPECT_EQ(seen[3].second.type, InputEvent::Type::KeyDown);
    EXPECT_EQ(seen[4].second.type, InputEvent::Type::KeyUp);
    // 1.004 s is 120.48 steps, so frame 120 is too early and frame 121 is the first to reach it.
    EXPECT_EQ(seen[5].first, 121);
    EXPECT_TRUE(player.finished());
}

TEST_F(InputScriptPlayerTest, NodePathsResolveWhenDueAndMissingNodesAreSkipped) {
    InputScript script;
    ASSERT_TRUE(script.Parse("0 press root/ok\n"
                             "0.1 release root/ok\n"
                             "0.2 press root/gone\n").ok);
    InputScriptPlayer player(script, Input::Of(*world));
    Vector2 okAt{100, 200};
    std::vector<std::string> asked;
    // Captures `okAt` by reference, so it answers with the position at the time of asking.
    player.SetPathResolver([&](const std::string& path) -> std::optional<Vector2> {
        asked.push_back(path);
        if (path == "root/ok") return okAt;
        return std::nullopt;
    });
    player.Advance(0);
    okAt = {110, 210};  // the node moved before the release was due
    player.Advance(0.1);
    player.Advance(0.2);
    // The three advances above happen without a step between them, so their events gather and all
    // show up in this one frame.
    world->Step(kStep);
    const auto& events = Input::Of(*world).FrameEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].position, Vector2(100, 200));
    EXPECT_EQ(events[1].position, Vector2(110, 210));
    // Each event asks once, when it is due. The release asks again for the path the press used,
    // and the missing node is not retried.
    EXPECT_EQ(asked.size(), 3u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "root/gone"));
}

}  // namespace
