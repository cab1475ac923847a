#pragma once
#include "engine/core/Result.h"
#include "engine/render/DrawList.h"

#include <memory>
#include <string>

namespace engine {
class World;
class FontLibrary;
}  // namespace engine

namespace spider::app {

struct BackendSettings {
    bool offscreen = false;
    int width = 0, height = 0;  // 0: the window's opening size, or 540 x 960 offscreen
    bool muteDevice = false;
    bool keepLastFrame = false;  // for a screenshot at the end
    std::string title = "Spider";
    std::string iconFile;  // the window's icon (PNG); empty: none
};

// What the game runs on: a window or an offscreen frame, the SDL renderer,
// the fonts and the sound device. The UI hands its draw list to Render in
// the Render phase; EndFrame shows the frame (an empty one when nothing drew).
// A window draws and shows a frame only when it differs from the one on
// screen (RedrawGate); the UI does not even build the list of a still screen.
class Backend final : public engine::Renderer {
public:
    // Fails as the window or the offscreen frame does: ErrorCode::NoDisplay
    // for a window without a window system.
    static engine::Result<std::unique_ptr<Backend>> Create(engine::World& world, const BackendSettings& settings);
    ~Backend() override;

    // Window events to Input and the life cycle (nothing offscreen).
    void PollEvents();
    void Render(const engine::DrawList& list) override;
    void EndFrame();
    // Writes the last frame as PNG.
    engine::Result<> SaveScreenshot(const std::string& path);

    // The fonts the UI measures with and the renderer draws; game code registers into them.
    engine::FontLibrary& fonts();
    const char* audioDeviceName() const;
    // A window (not an offscreen frame).
    bool windowed() const;

private:
    struct Impl;
    explicit Backend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace spider::app
