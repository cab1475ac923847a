#pragma once
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSourcePool.h"
#include "engine/scene/Object.h"
#include "framework/DelayBehaviour.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
}

namespace Tarnwick::Helpers {

// A persistent sound player: a pool of sources on children "Audio Source",
// the player's stored on/off setting, and at most one start of each file per
// frame. The sound-effect player and the music player are two of them.
// Main thread only.
class AudioHelper : public DelayBehaviour {
public:
    static constexpr float defaultVolume = 1.1f;  // sources keep their volume within 0..1
    static constexpr float _fade_duration = 1.0f;
    // Stored ints: 1 (or none) is on, anything else off.
    static constexpr const char* kSoundSetting = "___setting_mute_sound";
    static constexpr const char* kMusicSetting = "______setting_mute_music";

    // The players, made on first use on objects kept across scene loads
    // ("Sound Manager", "Music Manager") with the volume their setting holds.
    static AudioHelper* GetSound();
    static AudioHelper* GetMusic();

    void UpdateVolume(const std::string& volume_string);
    bool IsMuteVolume() const { return volume <= 0; }
    float GetVolume() const { return volume; }
    // Stores and saves the setting at once, and sets every source below the
    // player (the music source too).
    void SetMuteVolume(bool mute);

    // Plays a file once at the player's volume (0 while off: it still plays
    // and calls back). None for an empty name, a missing clip, or a file
    // already started in this frame. callAction runs after the clip's length
    // of game time; previous_audio_fade fades a source already playing the
    // clip to silence in 0.2 s.
    engine::AudioSource* Play(const std::string& fileName, bool isAudioFade = false, Action callAction = {},
                              bool previous_audio_fade = false);
    // Loops a clip: a negative count until stopped, a positive one stops it
    // after count x length of real time and then calls back. None for 0.
    engine::AudioSource* PlayLoop(const std::string& fileName, int loopCount, Action callAction = {});
    engine::AudioSource* PlayLoop(engine::AudioClipPtr clip, int loopCount, Action callAction = {});
    // As many loops as cover loopTime seconds.
    engine::AudioSource* PlayLoop(const std::string& fileName, float loopTime, Action callAction = {});

    // Stops every playing pooled source whose clip name begins with one of
    // the names without its extension ("victory" also stops
    // "victory_animation"). A name that is empty without its extension stops nothing.
    void StopSound(const std::vector<std::string>& fileNames);
    void StopSounds();

    // The music source, on the child "Background Source".
    void PlayBackground(const std::string& fileName);
    void PlayBackground(const std::string& fileName, float delay);
    void PauseBackground();
    void ResumeBackground();
    // Fades the source out and lets it go at once.
    void StopBackground();

    // The first pooled source neither looping nor playing, else a new one.
    engine::AudioSource* GetSoundEffect();
    // With isAudioFade: from silence to the player's volume in 1 s.
    void AudioFadeIn(engine::AudioSource* source, bool isAudioFade);
    // With isAudioFade: to silence in 1 s. callAction runs at once either way.
    void AudioFadeOut(engine::AudioSource* source, bool isAudioFade, Action callAction);

    void Awake() override;

private:
    static AudioHelper* GetPlayer(engine::Handle<AudioHelper>& held, const char* objectName, const char* setting);
    bool StartedThisFrame(const std::string& fileName);
    engine::AudioSource* BackgroundSource();

    static inline engine::Handle<AudioHelper> soundManager;
    static inline engine::Handle<AudioHelper> musicManager;

    std::string volume_string;
    float volume = defaultVolume;
    std::optional<engine::AudioSourcePool> soundEffects;
    engine::Handle<engine::AudioSource> _backgroundAudio;
    // File names started in the frame playing_frame; compared by frame
    // number, so the order of the frame's updates does not matter.
    std::vector<std::string> playing_sounds;
    int playing_frame = -1;
};

}  // namespace Tarnwick::Helpers
