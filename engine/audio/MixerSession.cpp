/*
 * Opens and closes SDL audio and SDL_mixer for the process, with g_output recording which kind of
 * session is running. Playback asks for the real device and replaces a dummy session; decoding
 * accepts whichever is open and starts the dummy driver only when closed.
 */
#include "engine/audio/MixerSession.h"

#include "engine/assets/AudioClip.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {

namespace {

// Set to an open state only once Open has fully succeeded, so Closed means there is nothing to
// shut down.
MixerSession::Output g_output = MixerSession::Output::Closed;

// Closes the mixer at exit, so the audio thread is not left running.
struct CloseAtExit {
    ~CloseAtExit() {
        if (g_output != MixerSession::Output::Closed) {
            Mix_CloseAudio();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
} g_closeAtExit;

}  // namespace

MixerSession::Output MixerSession::output() { return g_output; }

bool MixerSession::Open(bool device, std::string* error) {
    // SDL picks its driver when the audio subsystem starts, so the hint comes first; the reset
    // clears "dummy" left by an earlier decoding session.
    if (device) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    else SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    // No allowed changes: SDL converts to the hardware, clips keep one format.
    if (Mix_OpenAudioDevice(AudioClip::kFrequency, AUDIO_S16SYS, AudioClip::kChannels, 1024, nullptr, 0) != 0) {
        // The message is read before the shutdown calls, which could change it.
        if (error) *error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    g_output = device ? Output::Device : Output::Dummy;
    return true;
}

void MixerSession::Close() {
    if (g_output == Output::Closed) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_output = Output::Closed;
}

bool MixerSession::OpenDevice(std::string* error) {
    if (g_output == Output::Device) return true;
    // If the device then fails to open, the state stays Closed and the next EnsureOpen can start
    // the dummy driver.
    Close();
    return Open(true, error);
}

bool MixerSession::EnsureOpen() {
    if (g_output != Output::Closed) return true;
    std::string error;
    if (Open(false, &error)) return true;
    Log::Error("audio: the mixer does not start: " + error);
    return false;
}

void MixerSession::CloseDevice() {
    // A dummy session is left running for decoding.
    if (g_output == Output::Device) Close();
}

}  // namespace engine
