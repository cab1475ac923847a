/*
 * Drives a SilentDevice by hand: Play returns a voice number, each Update(seconds) moves the
 * voices on and returns those that ended in that step, and the queries then show what is left. No
 * real clock is involved, so positions are exact up to rounding. Voice 0 stands for no voice,
 * which is what Play gives for a null clip.
 */
#include "engine/assets/AudioClip.h"
#include "engine/audio/SilentDevice.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;

namespace {

// The length becomes a sample count at 1000 per second, so Clip(0.5) has 500 samples and Clip(0)
// has none.
AudioClipPtr Clip(double seconds, const char* name = "clip") {
    return AudioClip::Create(name, int(seconds * 1000), 1, 1000);
}

TEST(SilentDeviceTest, PlaysForTheClipsLengthThenReportsCompletion) {
    SilentDevice device;
    auto v = device.Play(Clip(0.5), false, 1);
    ASSERT_NE(v, 0u);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(device.Update(0.1).empty()) << i;
    EXPECT_TRUE(device.IsPlaying(v));
    EXPECT_NEAR(device.Position(v), 0.4, 1e-9);
    // Five steps of 0.1 add up to a hair under 0.5; completion must still come now.
    EXPECT_EQ(device.Update(0.1), std::vector<AudioDevice::Voice>{v});
    EXPECT_FALSE(device.IsPlaying(v));
    EXPECT_EQ(device.Position(v), 0);
    EXPECT_EQ(device.activeVoices(), 0u);
    EXPECT_TRUE(device.Update(0.1).empty());  // reported once
}

TEST(SilentDeviceTest, OneLargeStepFinishesSeveralVoicesInStartOrder) {
    SilentDevice device;
    auto a = device.Play(Clip(0.3), false, 1);
    auto b = device.Play(Clip(0.1), false, 1);
    auto c = device.Play(Clip(2.0), false, 1);
    // The 1.0 step passes both 0.3 and 0.1; a comes first because it started first, though b is
    // the shorter.
    EXPECT_EQ(device.Update(1.0), (std::vector<AudioDevice::Voice>{a, b}));
    EXPECT_TRUE(device.IsPlaying(c));
}

TEST(SilentDeviceTest, LoopsWrapPausesHoldAndStopsEnd) {
    SilentDevice device;
    auto loop = device.Play(Clip(0.5), true, 1);
    auto held = device.Play(Clip(0.5), false, 1);
    device.Pause(held);
    EXPECT_FALSE(device.IsPlaying(held));
    EXPECT_TRUE(device.IsPaused(held));
    EXPECT_TRUE(device.Update(1.2).empty());
    // 1.2 s in a 0.5 s loop is two full passes and 0.2 s more.
    EXPECT_NEAR(device.Position(loop), 0.2, 1e-9);
    EXPECT_EQ(device.Position(held), 0);
    device.Resume(held);
    device.Update(0.2);
    EXPECT_NEAR(device.Position(held), 0.2, 1e-9);
    device.Stop(held);
    EXPECT_FALSE(device.IsPlaying(held));
    // Looping turned off mid-play: ends at the clip's end.
    EXPECT_NEAR(device.Position(loop), 0.4, 1e-9);
    device.SetLoop(loop, false);
    // 0.4 + 0.05 is still inside the clip; the next 0.1 passes 0.5 and, with looping off, ends the
    // voice.
    EXPECT_TRUE(device.Update(0.05).empty());
    EXPECT_EQ(device.Update(0.1), std::vector<AudioDevice::Voice>{loop});
    // Gone voices, voice 0 and odd steps are harmless.
    device.Stop(held);
    device.Pause(0);
    device.SetVolume(12345, 1);
    EXPECT_TRUE(device.Update(-1).empty());
    EXPECT_TRUE(device.Update(std::numeric_limits<double>::quiet_NaN()).empty());
    EXPECT_EQ(device.Play(nullptr, false, 1), 0u);
}

TEST(SilentDeviceTest, EmptyClipsEndAtTheNextStepEvenWhenLooping) {
    SilentDevice device;
    auto once = device.Play(Clip(0), false, 1);
    auto looped = device.Play(Clip(0), true, 1);
    EXPECT_TRUE(device.IsPlaying(once));
    EXPECT_EQ(device.Update(0.01), (std::vector<AudioDevice::Voice>{once, looped}));
}

}  // namespace
