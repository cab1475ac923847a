/*
 * Makes the base class's voices audible by giving each one a chunk and, if one is free, a mixer
 * channel, kept in outputs_. The base class decides when a voice ends; this code follows through
 * the hooks. SDL_mixer may finish a channel earlier and reuse it, so a hook first checks that the
 * channel still holds the voice's own chunk.
 */
#include "engine/audio/SdlMixerDevice.h"

#include "engine/audio/MixerSession.h"

#include <SDL_mixer.h>

namespace engine {

namespace {
constexpr int kInitialChannels = 32;
constexpr int kMaxChannels = 256;

// Adding 0.5 rounds to the nearest step: with a maximum of 128, 0.7 gives 90, not 89.
int ToMixVolume(float v) { return static_cast<int>(v * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

std::unique_ptr<SdlMixerDevice> SdlMixerDevice::Open(std::string* error) {
    if (!MixerSession::OpenDevice(error)) return nullptr;
    std::unique_ptr<SdlMixerDevice> d(new SdlMixerDevice());
    d->channels_ = Mix_AllocateChannels(kInitialChannels);
    return d;
}

SdlMixerDevice::~SdlMixerDevice() {
    // Must run here, not in the base destructor, where OnStop would no longer reach this class,
    // and before the mixer closes.
    StopAll();
    MixerSession::CloseDevice();
}

int SdlMixerDevice::FreeChannel() {
    for (int ch = 0; ch < channels_; ++ch)
        if (!Mix_Playing(ch) && !Mix_Paused(ch)) return ch;
    // Channels double from 32 through 64 and 128 to 256; after that -1 is returned and the new
    // voice runs unheard.
    if (channels_ >= kMaxChannels) return -1;
    int first = channels_;
    channels_ = Mix_AllocateChannels(channels_ * 2);
    // The old count is the index of the first added channel, valid only if the allocation really
    // grew.
    return first < channels_ ? first : -1;
}

void SdlMixerDevice::OnStart(Voice voice, const AudioClip& clip, bool loop, float volume) {
    // The base class holds the clip (and so its samples) until OnStop.
    Output out;
    if (clip.pcm().empty()) return;  // a silent clip: the timeline alone
    // The chunk points into the clip's samples without copying, so the clip must outlive it;
    // SDL_mixer does not free samples loaded this way.
    out.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(clip.pcm().data())),
                                  static_cast<Uint32>(clip.pcm().size() * sizeof(std::int16_t)));
    int ch = out.chunk ? FreeChannel() : -1;
    if (ch >= 0) {
        Mix_Volume(ch, ToMixVolume(volume));
        // -1 repeats without end, 0 plays once.
        out.channel = Mix_PlayChannel(ch, out.chunk, loop ? -1 : 0);
    }
    outputs_[voice] = std::move(out);
}

void SdlMixerDevice::OnStop(Voice voice) {
    auto it = outputs_.find(voice);
    if (it == outputs_.end()) return;
    Output& out = it->second;
    // The channel may have finished already and be playing another voice now.
    if (out.channel >= 0 && Mix_GetChunk(out.channel) == out.chunk) Mix_HaltChannel(out.channel);
    // Freed after the halt, and even when the voice never got a channel.
    if (out.chunk) Mix_FreeChunk(out.chunk);
    outputs_.erase(it);
}

void SdlMixerDevice::OnPause(Voice voice, bool paused) {
    auto it = outputs_.find(voice);
    if (it == outputs_.end() || it->second.channel < 0) return;
    // Without this check a late pause would silence whichever voice has the channel now.
    if (Mix_GetChunk(it->second.channel) != it->second.chunk) return;
    if (paused) Mix_Pause(it->second.channel);
    else Mix_Resume(it->second.channel);
}

void SdlMixerDevice::OnVolume(Voice voice, float volume) {
    auto it = outputs_.find(voice);
    if (it != outputs_.end() && it->second.channel >= 0 && Mix_GetChunk(it->second.channel) == it->second.chunk)
        Mix_Volume(it->second.channel, ToMixVolume(volume));
}

}  // namespace engine
