/*
 * Owns the World's sound device and advances it in the Input phase of each frame. A device is
 * present from construction on, since null is replaced by a SilentDevice.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/assets/AssetDecoders.h"
#include "engine/audio/AudioClipDecoder.h"
#include "engine/audio/SilentDevice.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace engine {

AudioSystem::AudioSystem(World& world) : world_(world), device_(std::make_unique<SilentDevice>()) {
    AssetDecoders::Register<AudioClip>(&AudioClipDecoder::Decode);
    // Early in the frame: a sound that ended by now is no longer playing in Update.
    phaseToken_ =
        world_.AddPhaseHandler(FramePhase::Input, [this] { device_->Update(Time::unscaledDeltaTimeAsDouble()); });
}

AudioSystem::~AudioSystem() {
    // The handler captures this, so it is removed before the device goes away.
    world_.RemovePhaseHandler(phaseToken_);
    device_->StopAll();
}

AudioSystem& AudioSystem::Of(World& world) { return world.Service<AudioSystem>(); }

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
    if (!device) device = std::make_unique<SilentDevice>();
    device_->StopAll();
    device_ = std::move(device);
    // Sources compare this number and so do not use an old voice number on the new device.
    ++generation_;
}

}  // namespace engine
