/*
 * Runs the timeline of every voice in a map keyed by voice number and tells the derived device of
 * changes through the hooks. Play adds an entry, Update advances it, and Stop, called directly or
 * by Update at the clip's end, removes it. Calls with an unknown or finished voice do nothing, so
 * callers may hold old numbers.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Summed frame steps drift by far less than this.
constexpr double kEndSlack = 1e-9;

float Clamp01(float v) { return v > 0 ? (v < 1 ? v : 1) : 0; }  // NaN gives 0
}  // namespace

AudioDevice::State* AudioDevice::Find(Voice voice) {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

const AudioDevice::State* AudioDevice::Find(Voice voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

AudioDevice::Voice AudioDevice::Play(const AudioClipPtr& clip, bool loop, float volume) {
    if (!clip) return 0;
    Voice v = next_++;
    // After the counter wraps, 0 is skipped because it means no voice.
    if (next_ == 0) next_ = 1;
    // Stored before OnStart, so the map already shares ownership of the clip when the hook sees
    // its samples.
    voices_[v] = {clip, 0, Clamp01(volume), loop, false};
    OnStart(v, *clip, loop, Clamp01(volume));
    return v;
}

void AudioDevice::Stop(Voice voice) {
    if (!Find(voice)) return;
    // The hook runs before the erase, while the entry still keeps the clip alive.
    OnStop(voice);
    voices_.erase(voice);
}

void AudioDevice::StopAll() {
    // Stop erases from the map, so the numbers are copied first instead of erasing inside the
    // loop.
    std::vector<Voice> all;
    for (auto& [v, s] : voices_) all.push_back(v);
    for (Voice v : all) Stop(v);
}

void AudioDevice::Pause(Voice voice) {
    // The hook fires only on a real change; pausing twice reports once.
    if (State* s = Find(voice); s && !s->paused) {
        s->paused = true;
        OnPause(voice, true);
    }
}

void AudioDevice::Resume(Voice voice) {
    if (State* s = Find(voice); s && s->paused) {
        s->paused = false;
        OnPause(voice, false);
    }
}

void AudioDevice::SetVolume(Voice voice, float volume) {
    if (State* s = Find(voice)) {
        s->volume = Clamp01(volume);
        OnVolume(voice, s->volume);
    }
}

void AudioDevice::SetLoop(Voice voice, bool loop) {
    if (State* s = Find(voice)) s->loop = loop;
}

bool AudioDevice::IsPlaying(Voice voice) const {
    const State* s = Find(voice);
    return s && !s->paused;
}

bool AudioDevice::IsPaused(Voice voice) const {
    const State* s = Find(voice);
    return s && s->paused;
}

double AudioDevice::Position(Voice voice) const {
    const State* s = Find(voice);
    return s ? s->position : 0;
}

std::vector<AudioDevice::Voice> AudioDevice::Update(double dt) {
    std::vector<Voice> finished;
    // Written so that NaN, like a negative step, counts as 0 and cannot spoil the positions.
    if (!(dt > 0)) dt = 0;
    for (auto& [v, s] : voices_) {
        if (s.paused) continue;
        const double length = s.clip->lengthAsDouble();
        s.position += dt;
        if (s.loop && length > 0) {
            // Keeps the overshoot: in a 2 s clip, 1.9 plus a step of 0.3 goes on at 0.2. A looping
            // clip of length 0 skips this branch and finishes, as fmod by 0 gives NaN.
            s.position = std::fmod(s.position, length);
        } else if (s.position + kEndSlack >= length) {
            // Ten steps of 0.1 sum to just under 1.0; the slack still ends a 1 s clip on the tenth
            // step.
            s.position = length;
            finished.push_back(v);
        }
    }
    std::sort(finished.begin(), finished.end());  // voice numbers grow with start order
    for (Voice v : finished) Stop(v);
    return finished;
}

}  // namespace engine
