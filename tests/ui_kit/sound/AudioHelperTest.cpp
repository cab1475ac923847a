#include "SoundFixture.h"

#include "engine/scene/Transform.h"
#include "engine/storage/KeyValueStore.h"
#include "ui_kit/MyAudioHelper.h"

#include <fstream>
#include <iterator>

using Tarnwick::Helpers::AudioHelper;

namespace {

using AudioHelperTest = spider::testing::SoundFixture;

// What a player hears: two buttons pressed in one frame click once; in two
// frames, twice.
TEST_F(AudioHelperTest, AFileStartsOncePerFrame) {
    MyAudioHelper::PlaySound("button");
    MyAudioHelper::PlaySound("button");
    EXPECT_EQ(Playing(), 1);
    EXPECT_EQ(Player()->Play("Button.mp3"), nullptr);
    EXPECT_NE(Player()->Play("tone_half.wav"), nullptr);  // another file may start
    Step();
    MyAudioHelper::PlaySound("button");
    EXPECT_EQ(Playing(), 3);
    EXPECT_EQ(device().activeVoices(), 3u);
}

// Asks from before and after the player's own update in one frame still
// count as one frame.
class Asker final : public engine::Component {
public:
    void Update() override { MyAudioHelper::PlaySound("button"); }
    void LateUpdate() override { MyAudioHelper::PlaySound("button"); }
};

TEST_F(AudioHelperTest, TheFrameGuardDoesNotDependOnUpdateOrder) {
    engine::GameObject::Create("first")->AddComponent<Asker>();
    Player();
    engine::GameObject::Create("last")->AddComponent<Asker>();
    Step();
    EXPECT_EQ(Playing(), 1);
    Step();
    EXPECT_EQ(Playing(), 2);
}

TEST_F(AudioHelperTest, ThePlayerIsOneObjectKeptAcrossScenes) {
    AudioHelper* player = Player();
    EXPECT_EQ(Player(), player);
    EXPECT_EQ(player->gameObject()->name(), "Sound Manager");
    EXPECT_TRUE(player->gameObject()->IsPersistent());
    EXPECT_EQ(AudioHelper::GetMusic()->gameObject()->name(), "Music Manager");
    EXPECT_NE(AudioHelper::GetMusic(), player);
}

TEST_F(AudioHelperTest, StoredSettingsReadAsOnOrOff) {
    struct Case {
        const char* name;
        void (*store)(engine::KeyValueStore&);
        bool muted;
    };
    const Case cases[] = {
        {"none", [](engine::KeyValueStore&) {}, false},
        {"1", [](engine::KeyValueStore& s) { s.SetInt(AudioHelper::kSoundSetting, 1); }, false},
        {"0", [](engine::KeyValueStore& s) { s.SetInt(AudioHelper::kSoundSetting, 0); }, true},
        {"2", [](engine::KeyValueStore& s) { s.SetInt(AudioHelper::kSoundSetting, 2); }, true},
        {"-1", [](engine::KeyValueStore& s) { s.SetInt(AudioHelper::kSoundSetting, -1); }, true},
        {"a text", [](engine::KeyValueStore& s) { s.SetString(AudioHelper::kSoundSetting, "0"); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings().DeleteAll();
        c.store(settings());
        Player()->UpdateVolume(AudioHelper::kSoundSetting);
        EXPECT_EQ(Player()->IsMuteVolume(), c.muted);
        EXPECT_FLOAT_EQ(Player()->GetVolume(), c.muted ? 0.0f : 1.1f);
    }
}

// The switch is saved at once: a restart that saves nothing itself reads it.
TEST_F(AudioHelperTest, TheSettingsSurviveARestart) {
    Player()->SetMuteVolume(true);
    AudioHelper::GetMusic()->SetMuteVolume(true);
    Restart();
    EXPECT_EQ(settings().GetInt(AudioHelper::kSoundSetting, -1), 0);
    EXPECT_EQ(settings().GetInt(AudioHelper::kMusicSetting, -1), 0);
    EXPECT_TRUE(Player()->IsMuteVolume());
    EXPECT_TRUE(AudioHelper::GetMusic()->IsMuteVolume());

    Player()->SetMuteVolume(false);
    Restart();
    EXPECT_EQ(settings().GetInt(AudioHelper::kSoundSetting, -1), 1);
    EXPECT_FALSE(Player()->IsMuteVolume());
    EXPECT_TRUE(AudioHelper::GetMusic()->IsMuteVolume());  // each player keeps its own
}

// The sources' volume stays within the device's range; switching sound off
// silences every source, the music too, and sounds still play (silently).
TEST_F(AudioHelperTest, VolumeAndMute) {
    auto* music = AudioHelper::GetMusic();
    auto* source = Player()->Play("tone_long.wav");
    ASSERT_NE(source, nullptr);
    EXPECT_FLOAT_EQ(Player()->GetVolume(), 1.1f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);

    music->PlayBackground("tone_long.wav");
    Step(1.2);  // past its fade-in
    auto* background = music->transform()->Find("Background Source")->gameObject()->GetComponent<engine::AudioSource>();
    EXPECT_FLOAT_EQ(background->volume(), 1.0f);
    music->SetMuteVolume(true);
    EXPECT_FLOAT_EQ(background->volume(), 0.0f);

    Player()->SetMuteVolume(true);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    int done = 0;
    auto* silent = Player()->Play("tone_half.wav", false, [&done] { ++done; });
    ASSERT_NE(silent, nullptr);
    EXPECT_TRUE(silent->isPlaying());
    EXPECT_FLOAT_EQ(silent->volume(), 0.0f);
    Step(0.6);
    EXPECT_EQ(done, 1);
    Player()->SetMuteVolume(false);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
}

// The completion comes after the clip's length of game time.
TEST_F(AudioHelperTest, TheCompletionFollowsTheClipInGameTime) {
    struct Instant {
        double at;  // seconds of real time from the start
        int done;
    };
    struct Case {
        float timeScale;
        std::vector<Instant> timeline;
    };
    const Case cases[] = {
        {1.0f, {{0.45, 0}, {0.55, 1}, {2.0, 1}}},
        {0.5f, {{0.9, 0}, {1.1, 1}, {2.0, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timeScale);
        Step();
        engine::Time::setTimeScale(c.timeScale);
        int done = 0;
        ASSERT_NE(Player()->Play("tone_half.wav", false, [&done] { ++done; }), nullptr);
        double now = 0;
        for (const auto& instant : c.timeline) {
            Step(instant.at - now);
            now = instant.at;
            EXPECT_EQ(done, instant.done) << "at " << instant.at;
        }
        engine::Time::setTimeScale(1);
    }
}

TEST_F(AudioHelperTest, NothingPlaysWithoutAClip) {
    EXPECT_EQ(Player()->Play(""), nullptr);
    EXPECT_EQ(Player()->Play("no_such_sound.ogg"), nullptr);
    MyAudioHelper::PlaySound("no_such_key");
    MyAudioHelper::StopSound("no_such_key");
    EXPECT_EQ(MyAudioHelper::PlayLoop("no_such_key", 2), nullptr);
    EXPECT_EQ(Player()->PlayLoop("tone_half.wav", 0), nullptr);
    EXPECT_EQ(Player()->PlayLoop("", 2), nullptr);
    EXPECT_EQ(device().activeVoices(), 0u);
}

// Sources are reused once free; a source that looped is never handed out again.
TEST_F(AudioHelperTest, ThePoolGrowsOnlyWhenAllAreBusy) {
    auto* first = Player()->Play("tone_half.wav");
    auto* second = Player()->Play("tone_long.wav");
    EXPECT_NE(first, second);
    EXPECT_EQ(Pool().size(), 2u);
    Step(0.6);
    EXPECT_EQ(Player()->Play("tone_half.wav"), first);
    Step(0.6);
    auto* loop = MyAudioHelper::PlayLoop("button", -1);
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(loop->loop());
    Step(2.0);
    EXPECT_TRUE(loop->isPlaying());  // until stopped
    MyAudioHelper::StopSounds();
    EXPECT_EQ(Playing(), 0);
    Step();
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(Player()->Play("tone_half.wav"), loop);
        Step(0.6);
    }
    EXPECT_EQ(Pool().size(), 2u);
    // Both busy, one of them with a loop that stopped: a third source.
    EXPECT_NE(Player()->Play("tone_long.wav"), nullptr);
    auto* third = Player()->Play("tone_half.wav");
    EXPECT_EQ(Pool().size(), 3u);
    EXPECT_NE(third, loop);
}

// A counted loop stops after count x length of real time, paused game or not.
TEST_F(AudioHelperTest, CountedLoopsEndInRealTime) {
    struct Case {
        const char* name;
        engine::AudioSource* (*start)(AudioHelper&, std::function<void()>);
        double ends;
    };
    const Case cases[] = {
        {"two loops", [](AudioHelper& p, std::function<void()> cb) { return p.PlayLoop("tone_half.wav", 2, cb); }, 1.0},
        {"1.2 s of loops", [](AudioHelper& p, std::function<void()> cb) { return p.PlayLoop("tone_half.wav", 1.2f, cb); },
         1.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Time::setTimeScale(0);
        int done = 0;
        auto* source = c.start(*Player(), [&done] { ++done; });
        ASSERT_NE(source, nullptr);
        Step(c.ends - 0.05);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_EQ(done, 0);
        Step(0.1);
        EXPECT_FALSE(source->isPlaying());
        EXPECT_EQ(done, 1);
        Step(1.0);
        EXPECT_EQ(done, 1);
        engine::Time::setTimeScale(1);
    }
}

// A stop by name stops every clip whose name starts with it, whatever the extension.
TEST_F(AudioHelperTest, StopsByNamePrefix) {
    struct Case {
        const char* name;
        void (*stop)();
        std::vector<bool> stillPlaying;  // victory_animation, victory_popup, Fold
    };
    const Case cases[] = {
        {"a shorter name", [] { Player()->StopSound({"victory.mp3"}); }, {false, false, true}},
        {"by key", [] { MyAudioHelper::StopSound("victory"); }, {true, false, true}},
        {"by key, the longer clip", [] { MyAudioHelper::StopSound("victory_animation"); }, {false, true, true}},
        {"another extension", [] { Player()->StopSound({"Fold.wav"}); }, {true, true, false}},
        {"several", [] { Player()->StopSound({"Fold", "victory_popup"}); }, {true, false, false}},
        {"an empty name", [] { Player()->StopSound({"", ".ogg"}); }, {true, true, true}},
        {"all", [] { MyAudioHelper::StopSounds(); }, {false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Player()->StopSounds();
        Step();
        auto* animation = Player()->Play("victory_animation.ogg");
        auto* popup = Player()->Play("victory_popup.ogg");
        auto* fold = Player()->Play("Fold.ogg");
        ASSERT_TRUE(animation && popup && fold);
        c.stop();
        EXPECT_EQ((std::vector<bool>{animation->isPlaying(), popup->isPlaying(), fold->isPlaying()}), c.stillPlaying);
    }
}

TEST_F(AudioHelperTest, TheMusicSource) {
    auto* music = AudioHelper::GetMusic();
    music->PlayBackground("tone_half.wav");
    auto* node = music->transform()->Find("Background Source");
    ASSERT_NE(node, nullptr);
    auto* source = node->gameObject()->GetComponent<engine::AudioSource>();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop());
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);  // fades in over 1 s
    Step(0.5);
    EXPECT_GT(source->volume(), 0.0f);
    EXPECT_LT(source->volume(), 1.0f);
    Step(0.6);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    Step(1.0);
    EXPECT_TRUE(source->isPlaying());  // it loops

    music->PlayBackground("tone_half.wav");  // the clip it has: nothing changes
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    music->PauseBackground();
    EXPECT_FALSE(source->isPlaying());
    music->ResumeBackground();
    EXPECT_TRUE(source->isPlaying());

    music->StopBackground();
    Step();
    EXPECT_EQ(music->transform()->Find("Background Source"), nullptr);
    music->PauseBackground();  // without a source: nothing
    music->ResumeBackground();

    // With a delay the fade starts at once and the playing later.
    music->PlayBackground("tone_long.wav", 0.5f);
    auto* delayed = music->transform()->Find("Background Source")->gameObject()->GetComponent<engine::AudioSource>();
    EXPECT_FALSE(delayed->isPlaying());
    Step(0.6);
    EXPECT_TRUE(delayed->isPlaying());
}

TEST_F(AudioHelperTest, AFadedStartAndTheFadeOfThePrevious) {
    auto* first = Player()->Play("tone_long.wav");
    Step();
    auto* second = Player()->Play("tone_long.wav", true, {}, true);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_FLOAT_EQ(second->volume(), 0.0f);
    Step(0.25);
    EXPECT_FLOAT_EQ(first->volume(), 0.0f);  // faded in 0.2 s, still playing
    EXPECT_TRUE(first->isPlaying());
    EXPECT_GT(second->volume(), 0.0f);
    Step(0.9);
    EXPECT_FLOAT_EQ(second->volume(), 1.0f);
}

TEST(MyAudioHelperTable, Lines) {
    const auto table = MyAudioHelper::Parse(
        "number,key,file\n"
        "1,button,Button.mp3\r\n"
        "\n"
        "2 , spaced ,  spaced.ogg \n"
        "3,button,second.mp3\n"
        "4,lonely\n"
        "5,extra,extra.ogg,more\n"
        "justone\n"
        "6,,nameless.ogg\n"
        "7,,nameless_too.ogg");
    const std::map<std::string, std::string, std::less<>> expected = {
        {"key", "file"},           // a heading line is an entry like any other
        {"button", "Button.mp3"},  // trimmed of the carriage return; of repeats the first
        {"spaced", "spaced.ogg"},
        {"lonely", ""},            // one comma: an empty file, which plays nothing
        {"extra", "extra.ogg"},
        {"", ""},                  // a line without a comma has an empty key
    };
    EXPECT_EQ(table, expected);
    EXPECT_TRUE(MyAudioHelper::Parse("").empty());
}

TEST_F(AudioHelperTest, TheShippedTableNamesClipsThatPlay) {
    ASSERT_FALSE(MyAudioHelper::play_sounds().empty());
    for (const auto& [key, file] : MyAudioHelper::play_sounds()) {
        SCOPED_TRACE(key);
        Step();
        EXPECT_NE(Player()->Play(file), nullptr) << file;
    }
}

}  // namespace
