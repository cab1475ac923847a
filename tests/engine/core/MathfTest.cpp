/*
 * Checks SmoothDamp, which moves a value towards a target in small time steps. The caller owns the
 * velocity and passes the same variable to each step, because the function reads and updates it.
 * The tests cover the path, independence of frame rate, the speed limit, and steps with no time or
 * no distance.
 */
#include "engine/core/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

using namespace engine;

namespace {

// Runs SmoothDamp at a fixed frame rate for `seconds`; the last value.
float Damp(float from, float to, float smoothTime, int fps, float seconds, float maxSpeed = INFINITY) {
    // Starts at rest. The step count is cut to a whole number, so 30 frames a second for 0.5
    // seconds makes 15 steps.
    float value = from, velocity = 0;
    for (int i = 0; i < static_cast<int>(fps * seconds); ++i)
        value = Mathf::SmoothDamp(value, to, velocity, smoothTime, maxSpeed, 1.0f / static_cast<float>(fps));
    return value;
}

}  // namespace

TEST(MathfTest, SmoothDampIsACriticallyDampedApproachThatNeverOvershoots) {
    float velocity = 0;
    EXPECT_NEAR(Mathf::SmoothDamp(0, 10, velocity, 1, INFINITY, 0.1f), 0.172634f, 1e-5f);
    EXPECT_NEAR(velocity, 3.275789f, 1e-5f);

    // Rising and falling runs are both tried, so the comparisons flip with the direction. The
    // flags stay set once raised, which catches a single bad frame among the 120.
    for (auto [from, to] : {std::pair{0.0f, 100.0f}, std::pair{100.0f, -20.0f}}) {
        float value = from, v = 0, last = from;
        bool overshot = false, turned = false;
        for (int i = 0; i < 120; ++i) {
            value = Mathf::SmoothDamp(value, to, v, 0.2f, INFINITY, 1 / 60.0f);
            overshot = overshot || (to > from ? value > to : value < to);
            turned = turned || (to > from ? value < last : value > last);
            last = value;
        }
        EXPECT_FALSE(overshot) << from << " to " << to;
        EXPECT_FALSE(turned) << from << " to " << to;
        EXPECT_NEAR(value, to, 0.01f);
    }
    // Most of the way in one smoothing time, whatever the frame rate.
    EXPECT_NEAR(Damp(0, 100, 0.2f, 60, 0.2f), 59.3f, 0.1f);
    for (int fps : {30, 240}) EXPECT_NEAR(Damp(0, 100, 0.2f, fps, 0.5f), Damp(0, 100, 0.2f, 60, 0.5f), 0.1f) << fps;
}

TEST(MathfTest, SmoothDampHonoursMaxSpeedAndStandsStillWithoutTime) {
    float value = 0, velocity = 0;
    for (int i = 0; i < 120; ++i) {
        value = Mathf::SmoothDamp(value, 1000, velocity, 0.1f, 50, 1 / 60.0f);
        ASSERT_LE(velocity, 50.001f) << "frame " << i;
    }
    EXPECT_GT(value, 80);
    EXPECT_LE(value, 100) << "two seconds at no more than 50 a second";

    velocity = 4;
    EXPECT_EQ(Mathf::SmoothDamp(3, 10, velocity, 0.3f, INFINITY, 0), 3);
    EXPECT_EQ(velocity, 4) << "a paused frame keeps the speed";
    velocity = 0;
    EXPECT_EQ(Mathf::SmoothDamp(7, 7, velocity, 0.3f, INFINITY, 1 / 60.0f), 7);
    EXPECT_EQ(velocity, 0);
    // At 200 a second one frame covers about 3.3, more than the 1 that is left. The velocity must
    // be cleared as well, or the next frame would carry on past the target.
    velocity = 200;  // arriving fast: it stops at the target instead of passing it
    EXPECT_EQ(Mathf::SmoothDamp(99, 100, velocity, 0.2f, INFINITY, 1 / 60.0f), 100);
    EXPECT_EQ(velocity, 0);
}
