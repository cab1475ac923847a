#pragma once
#include <string>

namespace engine {

// SDL_mixer for the whole process, in the clips' fixed format. It is open on
// the real sound device while an SdlMixerDevice plays, and otherwise (when
// clips must be decoded and no device is wanted or there is none) on SDL's
// dummy driver, which produces no sound.
class MixerSession {
public:
    enum class Output { Closed, Device, Dummy };

    // Opens the sound device (closing a dummy session first).
    static bool OpenDevice(std::string* error);
    // Ensures the mixer is open on anything, for decoding.
    static bool EnsureOpen();
    // Ends the device session; decoding can reopen on the dummy driver.
    static void CloseDevice();
    static Output output();

private:
    static bool Open(bool device, std::string* error);
    static void Close();
};

}  // namespace engine
