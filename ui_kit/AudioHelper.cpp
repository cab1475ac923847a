/*
 * Plays sound effects on pooled sources and music on one separate child source, for two players
 * that GetPlayer makes on demand. Every start takes its level from the volume member, which comes
 * from the player's stored setting. Fades and delayed calls outlive the method that starts them,
 * so they hold handles to their source and check them when they run. A source carries one fade at
 * a time, because FadeVolume ends the previous one first.
 */
#include "ui_kit/AudioHelper.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "framework/FileHelper.h"
#include "framework/LoaderHelper.h"
#include "framework/MyStateManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tarnwick::Helpers {
namespace {

constexpr float kPreviousFade = 0.2f;

engine::AudioClipPtr Clip(const std::string& fileName) {
    return fileName.empty() ? nullptr : LoaderHelper::GetAsset<engine::AudioClip>(fileName);
}

// A source's volume to `to` over `duration` of game time, in place of any
// fade it had.
void FadeVolume(engine::AudioSource* source, float to, float duration) {
    // Finds the earlier fade by its target, which SetTarget sets below. Without that link two
    // tweens would write different volumes to the same source.
    engine::TweenManager::Get().Kill(source);
    engine::Handle<engine::AudioSource> held = source;
    engine::DOTo([held] { return held ? held->volume() : 0.0f; },
                 [held](float v) {
                     if (engine::AudioSource* s = held.get()) s->SetVolume(v);
                 },
                 to, duration)
        .SetTarget(source);
}

// Sources are reused, so loop and volume are set at every start; otherwise the values of the last
// use would remain.
void StartClip(engine::AudioSource* source, engine::AudioClipPtr clip, bool loop, float volume) {
    source->SetClip(std::move(clip));
    source->SetLoop(loop);
    source->SetVolume(volume);
    source->Play();
}

}  // namespace

AudioHelper* AudioHelper::GetSound() { return GetPlayer(soundManager, "Sound Manager", kSoundSetting); }

AudioHelper* AudioHelper::GetMusic() { return GetPlayer(musicManager, "Music Manager", kMusicSetting); }

AudioHelper* AudioHelper::GetPlayer(engine::Handle<AudioHelper>& held, const char* objectName, const char* setting) {
    // A player that is being destroyed counts as gone, and a new one takes its place in the
    // handle.
    if (AudioHelper* player = held.get(); player && !player->IsDestroying()) return player;
    engine::GameObject* object = engine::GameObject::Create(objectName);
    engine::Object::DontDestroyOnLoad(object);
    AudioHelper* player = object->AddComponent<AudioHelper>();
    player->UpdateVolume(setting);
    held = player;
    return player;
}

void AudioHelper::Awake() {
    // The World's sound device, started if nothing has yet, so clips decode.
    engine::AudioSystem::Of(world());
    // The pool needs this object's transform, so it is made here. Playing or stopping pooled
    // sounds before Awake has run would read an empty optional.
    soundEffects.emplace(transform());
}

void AudioHelper::UpdateVolume(const std::string& key) {
    // The key is kept because SetMuteVolume later stores the setting under it.
    volume_string = key;
    volume = Spider::MyStateManager::GetInt(volume_string, 1) == 1 ? defaultVolume : 0;
}

void AudioHelper::SetMuteVolume(bool mute) {
    volume = mute ? 0 : defaultVolume;
    Spider::MyStateManager::SetInt(volume_string, mute ? 0 : 1);
    // A failed save is only logged; the new volume still applies to the running game.
    if (auto saved = Spider::MyStateManager::Save(); !saved)
        engine::Log::Warning("the sound setting was not saved: " + saved.error().message);
    for (engine::AudioSource* source : GetComponentsInChildren<engine::AudioSource>(true)) source->SetVolume(volume);
}

bool AudioHelper::StartedThisFrame(const std::string& fileName) {
    // The list is emptied lazily, by the first question asked in a new frame. This method only
    // looks a name up; Play adds it.
    if (playing_frame != engine::Time::frameCount()) {
        playing_frame = engine::Time::frameCount();
        playing_sounds.clear();
    }
    return std::find(playing_sounds.begin(), playing_sounds.end(), fileName) != playing_sounds.end();
}

engine::AudioSource* AudioHelper::Play(const std::string& fileName, bool isAudioFade, Action callAction,
                                       bool previous_audio_fade) {
    engine::AudioClipPtr clip = Clip(fileName);
    // The name is recorded only after both tests, so a missing clip does not mark its file as
    // started.
    if (!clip || StartedThisFrame(fileName)) return nullptr;
    playing_sounds.push_back(fileName);
    // Runs before the new source is taken, so the sound about to start cannot be the one faded.
    // Only the first match is faded.
    if (previous_audio_fade) {
        for (engine::AudioSource* source : soundEffects->sources()) {
            if (source->isPlaying() && source->clip() == clip) {
                FadeVolume(source, 0, kPreviousFade);
                break;
            }
        }
    }
    engine::AudioSource* source = GetSoundEffect();
    StartClip(source, clip, false, volume);
    AudioFadeIn(source, isAudioFade);
    // The wait runs from now for the clip's length and is not tied to the source: nothing here
    // cancels the callback if the sound is stopped early.
    if (callAction) DelayDo(engine::WaitForSeconds(clip->lengthAsDouble()), std::move(callAction));
    return source;
}

engine::AudioSource* AudioHelper::PlayLoop(const std::string& fileName, int loopCount, Action callAction) {
    if (loopCount == 0 || fileName.empty()) return nullptr;
    return PlayLoop(Clip(fileName), loopCount, std::move(callAction));
}

engine::AudioSource* AudioHelper::PlayLoop(engine::AudioClipPtr clip, int loopCount, Action callAction) {
    if (!clip || loopCount == 0) return nullptr;
    engine::AudioSource* source = GetSoundEffect();
    StartClip(source, clip, true, volume);
    // Two loops of a 1.5 s clip are stopped after 3 s. A negative count schedules nothing, so
    // neither the stop nor callAction happens.
    if (loopCount > 0) {
        engine::Handle<engine::AudioSource> held = source;
        DelayDo(engine::WaitForSecondsRealtime(loopCount * clip->lengthAsDouble()),
                [held, callAction = std::move(callAction)] {
                    // The source may be gone by now; callAction runs all the same.
                    if (engine::AudioSource* s = held.get()) s->Stop();
                    if (callAction) callAction();
                });
    }
    return source;
}

// The argument's type picks the overload: PlayLoop(name, 3) means three loops, PlayLoop(name,
// 3.0f) three seconds. A clip without length is refused because the length is divided by below.
engine::AudioSource* AudioHelper::PlayLoop(const std::string& fileName, float loopTime, Action callAction) {
    engine::AudioClipPtr clip = Clip(fileName);
    if (!clip || clip->lengthAsDouble() <= 0) return nullptr;
    // Rounds up to whole loops: 5 s of a 2 s clip gives 3 loops, which last 6 s. A time of 0 gives
    // 0 loops and plays nothing.
    const double loops = std::ceil(loopTime / clip->lengthAsDouble());
    const double limit = std::numeric_limits<int>::max();
    // The clamp keeps the value within int, since converting a double outside that range is
    // undefined. A very short clip with a long time could exceed it.
    return PlayLoop(clip, static_cast<int>(std::clamp(loops, -limit, limit)), std::move(callAction));
}

void AudioHelper::StopSound(const std::vector<std::string>& fileNames) {
    for (const std::string& fileName : fileNames) {
        const std::string prefix = FileHelper::GetFileNameWithoutExtension(fileName);
        // Every clip name starts with an empty prefix, so without this test such a name would stop
        // all the playing sounds.
        if (prefix.empty()) continue;
        for (engine::AudioSource* source : soundEffects->sources())
            if (source->isPlaying() && source->clip() && source->clip()->name().starts_with(prefix)) source->Stop();
    }
}

void AudioHelper::StopSounds() { soundEffects->StopAll(); }

engine::AudioSource* AudioHelper::GetSoundEffect() { return soundEffects->Get(); }

void AudioHelper::AudioFadeIn(engine::AudioSource* source, bool isAudioFade) {
    if (!source || !isAudioFade) return;
    source->SetVolume(0);
    // The target is the player's volume, so while the setting is off the fade goes from 0 to 0 and
    // stays silent.
    FadeVolume(source, volume, _fade_duration);
}

void AudioHelper::AudioFadeOut(engine::AudioSource* source, bool isAudioFade, Action callAction) {
    if (source && isAudioFade) FadeVolume(source, 0, _fade_duration);
    if (callAction) callAction();
}

engine::AudioSource* AudioHelper::BackgroundSource() {
    if (engine::AudioSource* source = _backgroundAudio.get()) return source;
    engine::GameObject* object = world().CreateGameObject("Background Source");
    // Being below the player, the music source is among those SetMuteVolume reaches.
    object->transform()->SetParent(transform(), false);
    engine::AudioSource* source = object->AddComponent<engine::AudioSource>();
    _backgroundAudio = source;
    return source;
}

void AudioHelper::PlayBackground(const std::string& fileName) {
    engine::AudioSource* source = BackgroundSource();
    engine::AudioClipPtr clip = Clip(fileName);
    // Asking for the clip already held changes nothing, so repeated calls let the music run on
    // without a restart. A paused source stays paused too.
    if (clip == source->clip()) return;
    StartClip(source, clip, true, volume);
    AudioFadeIn(source, true);
}

// Has no test for the same clip, so it sets the clip and fades it in again even when the source
// already holds it.
void AudioHelper::PlayBackground(const std::string& fileName, float delay) {
    engine::AudioSource* source = BackgroundSource();
    source->SetClip(Clip(fileName));
    source->SetLoop(true);
    source->SetVolume(volume);
    AudioFadeIn(source, true);
    // StopBackground may destroy the source during the delay; the handle is then empty and nothing
    // starts.
    engine::Handle<engine::AudioSource> held = source;
    DelayDo(engine::WaitForSeconds(delay), [held] {
        if (engine::AudioSource* s = held.get()) s->Play();
    });
}

void AudioHelper::PauseBackground() {
    // Reads the handle instead of calling BackgroundSource, so pausing without music does not
    // create a source.
    if (engine::AudioSource* source = _backgroundAudio.get()) source->Pause();
}

void AudioHelper::ResumeBackground() {
    engine::AudioSource* source = _backgroundAudio.get();
    if (!source) return;
    source->UnPause();
    AudioFadeIn(source, true);
}

void AudioHelper::StopBackground() {
    engine::AudioSource* source = _backgroundAudio.get();
    if (!source) return;
    engine::Handle<engine::GameObject> object = source->gameObject();
    AudioFadeOut(source, true, [object] {
        if (engine::GameObject* o = object.get()) engine::Object::Destroy(o);
    });
    // With the handle dropped, the next PlayBackground makes a new child instead of using the one
    // being destroyed.
    _backgroundAudio.reset();
}

}  // namespace Tarnwick::Helpers
