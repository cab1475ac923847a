#include "app/Backend.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlMixerDevice.h"
#include "engine/audio/SilentDevice.h"
#include "engine/core/Log.h"
#include "engine/platform/window/Input.h"
#include "engine/platform/window/LifeCycle.h"
#include "engine/platform/window/Screen.h"
#include "engine/platform/window/Window.h"
#include "engine/platform/window/WindowEventRouter.h"
#include "engine/render/RedrawGate.h"
#include "engine/render/sdl/OffscreenTarget.h"
#include "engine/render/sdl/PngFile.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/render/sdl/TtfFontLibrary.h"
#include "engine/scene/World.h"

#include <cstdarg>
#include <cstdio>
#include <dlfcn.h>

namespace spider::app {

using namespace engine;

namespace {

void AlsaMessage(const char* file, int line, const char* function, int err, const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Log::Debug(std::string("ALSA: ") + text);
}

// ALSA prints its complaints to the terminal itself (eight lines when there
// is no sound card), before the game says once that it plays silently: they
// go to the debug log instead. The sound library loads ALSA when it opens a
// device; loading it first only shares the one copy.
void QuietAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);  // kept: the device uses it
    if (!alsa) return;
    if (auto set = reinterpret_cast<SetHandler>(::dlsym(alsa, "snd_lib_error_set_handler"))) set(AlsaMessage);
}

}  // namespace

struct Backend::Impl {
    World& world;
    BackendSettings settings;
    TtfFontLibrary fonts;
    // Declared before the renderer: its textures must go first.
    std::unique_ptr<OffscreenTarget> offscreen;
    std::unique_ptr<Window> window;
    std::unique_ptr<SdlRenderer> renderer;
    WindowLayout layout;
    std::unique_ptr<WindowEventRouter> router;
    RedrawGate redraw;  // also keeps the last frame, for a screenshot
    DrawList empty;
    bool offeredThisFrame = false;
    bool drewThisFrame = false;
    std::string audioName = "silent";

    Impl(World& w, const BackendSettings& s) : world(w), settings(s) {}
    ~Impl() {
        renderer.reset();
        window.reset();
        offscreen.reset();
    }

    Result<> OpenOffscreen() {
        int w = settings.width > 0 ? settings.width : 540;
        int h = settings.height > 0 ? settings.height : 960;
        auto target = OffscreenTarget::Create(w, h);
        if (!target) return target.error();
        offscreen = std::move(target).value();
        renderer = std::make_unique<SdlRenderer>(offscreen->renderer(), fonts);
        layout.Update(w, h, w, h);
        return {};
    }

    Result<> OpenWindow() {
        WindowOptions options;
        options.title = settings.title;
        options.width = settings.width;
        options.height = settings.height;
        options.iconFile = settings.iconFile;
        auto opened = Window::Open(options);
        if (!opened) return opened.error();
        window = std::move(opened).value();
        renderer = std::make_unique<SdlRenderer>(window->renderer(), fonts);
        router = std::make_unique<WindowEventRouter>(Input::Of(world), LifeCycle::Of(world), layout);
        router->querySize = [this](int& ww, int& wh, int& pw, int& ph) { window->QuerySize(ww, wh, pw, ph); };
        router->pictureLost = [this] { redraw.PictureLost(); };
        int ww = 0, wh = 0, pw = 0, ph = 0;
        window->QuerySize(ww, wh, pw, ph);
        layout.Update(ww, wh, pw, ph);
        Screen::SetDpi(window->Dpi());
        return {};
    }

    void OpenAudio() {
        std::unique_ptr<AudioDevice> device;
        std::string why = "--mute-device";
        if (!settings.muteDevice) {
            QuietAlsa();
            device = SdlMixerDevice::Open(&why);
        }
        if (!device) {
            Log::Info("audio: playing silently (" + why + ")");
            device = std::make_unique<SilentDevice>();
        }
        audioName = device->name();
        AudioSystem::Of(world).SetDevice(std::move(device));
    }
};

Backend::Backend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Backend::~Backend() = default;

Result<std::unique_ptr<Backend>> Backend::Create(World& world, const BackendSettings& settings) {
    auto impl = std::make_unique<Impl>(world, settings);
    if (auto opened = settings.offscreen ? impl->OpenOffscreen() : impl->OpenWindow(); !opened) return opened.error();
    Screen::SetSize(impl->layout.area().width, impl->layout.area().height);
    impl->OpenAudio();
    return std::unique_ptr<Backend>(new Backend(std::move(impl)));
}

void Backend::PollEvents() {
    if (impl_->window) impl_->window->PollEvents(*impl_->router);
}

void Backend::Render(const DrawList& list) {
    impl_->offeredThisFrame = true;
    // A window still shows its last frame: the same frame again is neither drawn nor
    // presented. Offscreen every frame is drawn, as any may end in a screenshot.
    const bool window = impl_->window != nullptr;
    if (window && !impl_->redraw.Needed(list)) return;
    impl_->renderer->Render(list);
    impl_->drewThisFrame = true;
    if (window || impl_->settings.keepLastFrame) impl_->redraw.Drawn(list);
}

void Backend::EndFrame() {
    if (!impl_->offeredThisFrame) {
        // Nothing drew (no UI yet): still clear, so the window shows black, not garbage.
        impl_->empty.width = Screen::width();
        impl_->empty.height = Screen::height();
        Render(impl_->empty);
    }
    impl_->offeredThisFrame = false;
    if (impl_->drewThisFrame) impl_->renderer->Present();
    impl_->drewThisFrame = false;
}

Result<> Backend::SaveScreenshot(const std::string& path) {
    // Drawn once more: a window's back buffer is undefined after it was shown.
    impl_->renderer->Render(impl_->redraw.last());
    Texture frame = impl_->renderer->ReadPixels();
    return PngFile::Save(frame, path);
}

FontLibrary& Backend::fonts() { return impl_->fonts; }

const char* Backend::audioDeviceName() const { return impl_->audioName.c_str(); }

bool Backend::windowed() const { return impl_->window != nullptr; }

}  // namespace spider::app
