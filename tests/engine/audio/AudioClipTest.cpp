#include "engine/assets/AssetDecoders.h"
#include "engine/assets/AssetPack.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/PackWriter.h"
#include "engine/audio/AudioClipDecoder.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

using namespace engine;

namespace {

std::vector<std::uint8_t> ReadFixture(const std::string& name) {
    std::ifstream in(std::string(SPIDER_SOURCE_DIR) + "/tests/engine/audio/fixtures/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A mono 16-bit PCM WAV of a sine tone.
std::vector<std::uint8_t> MakeWav(int rate, double seconds) {
    const int frames = int(rate * seconds);
    std::vector<std::uint8_t> out;
    auto put = [&out](const void* p, std::size_t n) {
        out.insert(out.end(), static_cast<const std::uint8_t*>(p), static_cast<const std::uint8_t*>(p) + n);
    };
    auto u32 = [&put](std::uint32_t v) { put(&v, 4); };
    auto u16 = [&put](std::uint16_t v) { put(&v, 2); };
    put("RIFF", 4);
    u32(36 + frames * 2);
    put("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);
    u32(std::uint32_t(rate));
    u32(std::uint32_t(rate * 2));
    u16(2);
    u16(16);
    put("data", 4);
    u32(std::uint32_t(frames * 2));
    for (int i = 0; i < frames; ++i) u16(std::uint16_t(std::int16_t(8000 * std::sin(i * 0.1))));
    return out;
}

TEST(AudioClipTest, DecodesWavOggAndMp3ToTheirLength) {
    struct Case {
        std::string name;
        std::vector<std::uint8_t> bytes;
        double seconds, tolerance;
    };
    const Case cases[] = {
        {"tone.wav", MakeWav(22050, 0.5), 0.5, 0.001},  // resampled, same length
        {"tone.ogg", ReadFixture("tone.ogg"), 0.25, 0.01},
        {"tone.mp3", ReadFixture("tone.mp3"), 0.25, 0.06},  // MP3 frames pad the end
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.bytes.empty()) << c.name;
        auto clip = AudioClipDecoder::Decode(c.name, c.bytes);
        ASSERT_TRUE(clip) << c.name;
        EXPECT_EQ(clip->name(), "tone");  // the file name without extension, as assets are named
        EXPECT_EQ(clip->path(), c.name);
        EXPECT_NEAR(clip->length(), c.seconds, c.tolerance) << c.name;
        EXPECT_EQ(clip->frequency(), AudioClip::kFrequency);
        EXPECT_EQ(clip->pcm().size(), std::size_t(clip->samples()) * AudioClip::kChannels);
    }
}

// Under the sanitizer build a read stream left open by a failed decode
// shows as a leak; SDL_mixer drops it unclosed for bytes too short to name
// their format.
TEST(AudioClipTest, BytesThatAreNoSoundGiveNoClip) {
    auto cut = MakeWav(8000, 0.1);
    cut.resize(30);  // header cut short
    const std::pair<std::string, std::vector<std::uint8_t>> cases[] = {
        {"junk.mp3", std::vector<std::uint8_t>(200, 0x5A)},
        {"short.ogg", {'n', 'o', 's', 'o', 'u', 'n', 'd', '!'}},
        {"cut.wav", cut},
        {"empty.wav", {}},
    };
    for (const auto& [name, bytes] : cases) {
        LogCapture log;
        EXPECT_EQ(AudioClipDecoder::Decode(name, bytes), nullptr) << name;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, name)) << name;
    }
}

// Assets know nothing of sound: a pack decodes its sounds once a World's
// audio system has started and registered the clip decoder.
TEST(AudioClipTest, PacksDecodeSoundsOnceTheAudioSystemStarts) {
    AssetDecoders::Register(AssetType::AudioClip, {});
    PackWriter writer;
    writer.Add("sounds/tone.wav", MakeWav(8000, 0.25));
    auto built = writer.Build();
    ASSERT_TRUE(built);
    auto pack = AssetPack::LoadFromMemory(*built, "sounds.assetbundle");
    ASSERT_TRUE(pack);
    {
        LogCapture log;
        EXPECT_EQ(pack->LoadAsset<AudioClip>("tone"), nullptr);
    }
    World world;
    AudioSystem::Of(world);
    auto clip = pack->LoadAsset<AudioClip>("tone");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), 0.25, 1e-3);
}

TEST(AudioClipTest, CreatedClipsHaveTheirLengthAndNoSamples) {
    auto clip = AudioClip::Create("silence", 22050, 1, 44100);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_TRUE(clip->pcm().empty());
    EXPECT_EQ(AudioClip::Create("bad", -5, 0, 0)->length(), 0);
}

}  // namespace

#include "engine/audio/SdlMixerDevice.h"

namespace {

// With or without a sound card: opening the device (or failing to) never
// stops clips from decoding, and a real device keeps the same timeline.
TEST(SdlMixerDeviceTest, OpensOrFailsCleanlyAndDecodingGoesOn) {
    LogCapture log;
    ASSERT_TRUE(AudioClipDecoder::Decode("before.wav", MakeWav(8000, 0.1)));
    std::string error;
    {
        auto device = SdlMixerDevice::Open(&error);
        if (device) {
            auto clip = AudioClipDecoder::Decode("tone.wav", MakeWav(22050, 0.2));
            ASSERT_TRUE(clip);
            auto v = device->Play(clip, false, 0);  // inaudible
            EXPECT_TRUE(device->Update(0.1).empty());
            EXPECT_EQ(device->Update(0.1), std::vector<AudioDevice::Voice>{v});
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
    EXPECT_TRUE(AudioClipDecoder::Decode("after.wav", MakeWav(8000, 0.1)));
}

}  // namespace
