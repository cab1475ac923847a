/*
 * Tests audio sources and their pool inside a world fixture, where Step(seconds, count) runs
 * frames and so moves the sound on. A source starts voices on the world's current device, so the
 * tests look at both sides: the source's own state and the device's count of active voices. The
 * last test uses the pool, which hands out a source that is idle and not looping, or makes a new
 * one.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSourcePool.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentDevice.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

class AudioSourceTest : public spider::testing::WorldFixture {
protected:
    // Each source gets its own game object and clip; 0.5 s becomes 500 samples at 1000 per second.
    AudioSource* MakeSource(double seconds) {
        auto* s = GameObject::Create("speaker")->AddComponent<AudioSource>();
        s->SetClip(AudioClip::Create("click", int(seconds * 1000), 1, 1000));
        return s;
    }
    // Looked up on each call, because SetDevice puts another device in place and a kept reference
    // would still name the old one.
    AudioDevice& Device() { return AudioSystem::Of(*world).device(); }
};

TEST_F(AudioSourceTest, PlaysForItsLengthInUnscaledFrameTime) {
    AudioSource* s = MakeSource(0.5);
    Time::setTimeScale(0);  // a paused game still finishes its sounds
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    Step(0.1, 4);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.4, 1e-6);
    Step(0.1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0);
    // The time scale is static, so it must go back to 1 or later tests in the process could run
    // with scaled time stopped.
    Time::setTimeScale(1);
}

TEST_F(AudioSourceTest, PauseHoldsPlayRestartsStopRewinds) {
    AudioSource* s = MakeSource(1.0);
    s->Play();
    Step(0.25);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    Step(0.5);
    EXPECT_NEAR(s->time(), 0.25, 1e-6);
    s->UnPause();
    Step(0.25);
    EXPECT_NEAR(s->time(), 0.5, 1e-6);
    s->Play();  // from the start again, one voice only
    EXPECT_EQ(s->time(), 0);
    EXPECT_EQ(Device().activeVoices(), 1u);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(Device().activeVoices(), 0u);
    s->UnPause();  // nothing to resume
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, VolumeIsKeptWithinZeroAndOne) {
    AudioSource* s = MakeSource(1.0);
    // NaN fails every ordinary comparison, so a plain min/max clamp could let it through; here it
    // must give 0, while infinity gives 1.
    const std::pair<float, float> cases[] = {{1.1f, 1}, {0.5f, 0.5f}, {-0.2f, 0}, {0, 0}, {NAN, 0}, {INFINITY, 1}};
    for (auto [in, want] : cases) {
        s->SetVolume(in);
        EXPECT_FLOAT_EQ(s->volume(), want) << in;
    }
}

TEST_F(AudioSourceTest, LoopingSourcesPlayOnUntilStopped) {
    AudioSource* s = MakeSource(0.3);
    s->SetLoop(true);
    s->Play();
    Step(0.1, 10);
    EXPECT_TRUE(s->isPlaying());
    // Ten steps make 1.0 s: three passes of 0.3 s and 0.1 s into the fourth.
    EXPECT_NEAR(s->time(), 0.1, 1e-5);
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrWhileInactive) {
    auto* bare = GameObject::Create("bare")->AddComponent<AudioSource>();
    bare->Play();
    EXPECT_FALSE(bare->isPlaying());
    AudioSource* s = MakeSource(1.0);
    s->Play();
    s->gameObject()->SetActive(false);  // deactivating stops it
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(Device().activeVoices(), 0u);
}

TEST_F(AudioSourceTest, DestroyedSourcesAndReplacedDevicesLeaveNoVoices) {
    AudioSource* a = MakeSource(5.0);
    AudioSource* b = MakeSource(5.0);
    a->Play();
    b->Play();
    Object::Destroy(a->gameObject());
    Step(0.1);
    EXPECT_EQ(Device().activeVoices(), 1u);
    AudioSystem::Of(*world).SetDevice(std::make_unique<SilentDevice>());
    EXPECT_FALSE(b->isPlaying());
    // A fresh device may give out the same number that b got from the old one, so this voice shows
    // whether b's Stop reaches the wrong one.
    auto other = Device().Play(AudioClip::Create("x", 100, 1, 1000), false, 1);
    // b's old voice number must not reach a voice of the new device.
    b->Stop();
    EXPECT_TRUE(Device().IsPlaying(other));
}

TEST_F(AudioSourceTest, PoolReusesIdleSourcesAndGrowsWhenAllAreBusy) {
    GameObject* manager = GameObject::Create("Sound Manager");
    AudioSourcePool pool(manager->transform());
    auto clip = AudioClip::Create("pop", 200, 1, 1000);  // 0.2 s
    AudioSource* first = pool.Get();
    EXPECT_EQ(pool.Get(), first);  // idle: handed out again
    first->SetClip(clip);
    first->Play();
    AudioSource* second = pool.Get();
    EXPECT_NE(second, first);
    second->SetLoop(true);  // looping sources are never reused, even when stopped
    // first is playing and second loops, so neither may be handed out and the pool grows to three.
    AudioSource* third = pool.Get();
    EXPECT_NE(third, second);
    EXPECT_NE(third, first);
    Step(0.25);  // first has finished
    EXPECT_EQ(pool.Get(), first);
    EXPECT_EQ(pool.sources().size(), 3u);
    EXPECT_EQ(first->transform()->parent(), manager->transform());
    EXPECT_EQ(first->gameObject()->name(), "Audio Source");
}

}  // namespace
