/*
 * Gives each sound test its asset packs, a platform and a world. SetUp fills the pack registry
 * once and then starts the platform and world; Restart replaces only those two, so the packs stay
 * loaded while the stored settings are read back from the data folder. Time moves only through
 * Step, and Pool and Playing show its effect on the player's sources.
 */
#pragma once
// The shipped sound table and clips, two tones of known length, stored
// settings in a data folder of the test's own (so a restart reads what was
// saved), and a World on the silent device, stepped by hand.
#include "engine/assets/AssetPack.h"
#include "engine/assets/PackRegistry.h"
#include "engine/assets/PackWriter.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/BuildInfo.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "support/TempFolder.h"
#include "ui_kit/AudioHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace spider::testing {

class SoundFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 120;

    void SetUp() override {
        auto& packs = engine::PackRegistry::Global();
        packs.Clear();
        packs.Add(Tones());
        for (const char* name : {"config.assetbundle", "common.assetbundle"}) {
            auto pack = engine::AssetPack::LoadFromFile(std::string(SPIDER_BINARY_DIR) + "/" +
                                                        engine::BuildInfo::kPackRoot + "/" + name);
            // A failed assertion leaves SetUp before Start, but TearDown still runs; Stop copes,
            // since resetting an empty pointer does nothing.
            ASSERT_TRUE(pack) << name << ": the shipped packs are not built";
            packs.Add(pack);
        }
        Start();
    }
    void TearDown() override {
        Stop();
        engine::Time::setTimeScale(1);
        engine::PackRegistry::Global().Clear();
    }

    // The program ends and starts again on the same data folder.
    void Restart() {
        Stop();
        Start();
    }

    void Step(double seconds = kFrame) {
        // Runs whole frames and then one shorter frame for the rest: 0.6 s is 72 frames, 0.0125 s
        // is one frame and a half one. The 1e-9 margin keeps rounding left over from the
        // subtractions from adding a tiny extra frame.
        for (double left = seconds; left > 1e-9; left -= kFrame) world->Step(std::min(kFrame, left));
    }

    engine::AudioDevice& device() { return engine::AudioSystem::Of(*world).device(); }
    static Tarnwick::Helpers::AudioHelper* Player() { return Tarnwick::Helpers::AudioHelper::GetSound(); }
    // The pool's sources, in the order they were made.
    static std::vector<engine::AudioSource*> Pool() {
        std::vector<engine::AudioSource*> out;
        for (auto* s : Player()->GetComponentsInChildren<engine::AudioSource>(true))
            if (s->gameObject()->name() == "Audio Source") out.push_back(s);
        return out;
    }
    static int Playing() {
        int n = 0;
        for (auto* s : Pool()) n += s->isPlaying();
        return n;
    }

    engine::KeyValueStore& settings() { return platform->settings(); }

    engine::LogCapture log;
    spider::test::TempFolder data;
    std::unique_ptr<engine::Platform> platform;
    std::unique_ptr<engine::World> world;

private:
    void Start() {
        platform = engine::Platform::CreateScripted(data.Path());
        // The platform is made current before the world is built, so code run by the world's
        // constructor can already find it.
        engine::Platform::SetCurrent(platform.get());
        world = std::make_unique<engine::World>();
    }
    void Stop() {
        // The reverse of Start: the world goes while its platform is still current, and the
        // current pointer is cleared before the platform is freed, so it never dangles.
        world.reset();
        engine::Platform::SetCurrent(nullptr);
        platform.reset();
    }

    // "tone_half" lasts 0.5 s and "tone_long" 2 s.
    static std::shared_ptr<engine::AssetPack> Tones() {
        engine::PackWriter writer;
        writer.Add("assets/tests/sounds/tone_half.wav", Wav(0.5));
        writer.Add("assets/tests/sounds/tone_long.wav", Wav(2.0));
        auto bytes = writer.Build();
        EXPECT_TRUE(bytes);
        return engine::AssetPack::LoadFromMemory(*bytes, "tones.assetbundle");
    }
    // A mono 16-bit PCM WAV of a quiet sine tone at 8 kHz.
    static std::vector<std::uint8_t> Wav(double seconds) {
        const int rate = 8000, frames = int(rate * seconds);
        std::vector<std::uint8_t> out;
        auto put = [&out](const void* p, std::size_t n) {
            out.insert(out.end(), static_cast<const std::uint8_t*>(p), static_cast<const std::uint8_t*>(p) + n);
        };
        auto u32 = [&put](std::uint32_t v) { put(&v, 4); };
        auto u16 = [&put](std::uint16_t v) { put(&v, 2); };
        put("RIFF", 4);
        // The RIFF size counts everything after itself: 4 bytes of "WAVE", 24 of the format chunk,
        // 8 of the data heading, then 2 per frame. Half a second is 4000 frames, so 8036.
        u32(36 + frames * 2);
        put("WAVEfmt ", 8);
        u32(16);
        u16(1);
        u16(1);
        u32(rate);
        u32(rate * 2);
        u16(2);
        u16(16);
        put("data", 4);
        u32(frames * 2);
        // The cast through int16_t keeps the bit pattern of negative samples. The peak of 2000 is
        // about 6% of full scale.
        for (int i = 0; i < frames; ++i) u16(std::uint16_t(std::int16_t(2000 * std::sin(i * 0.1))));
        return out;
    }
};

}  // namespace spider::testing
