#include "engine/platform/window/Window.h"

#include "engine/core/Log.h"
#include "engine/platform/window/WindowEventRouter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

namespace engine {

namespace {

KeyCode ToKeyCode(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LEFT: return KeyCode::Left;
        case SDLK_RIGHT: return KeyCode::Right;
        case SDLK_UP: return KeyCode::Up;
        case SDLK_DOWN: return KeyCode::Down;
        case SDLK_F12: return KeyCode::F12;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        default: return KeyCode::Other;
    }
}

std::optional<WindowEvent> FromWindowEvent(const SDL_WindowEvent& w) {
    using T = WindowEvent::Type;
    switch (w.event) {
        // Not shown and hidden: X11 reports a new window as shown, hidden and
        // shown again, which is no pause.
        case SDL_WINDOWEVENT_MINIMIZED: return WindowEvent{T::Minimized};
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return WindowEvent{T::Restored};
        case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowEvent{T::FocusGained};
        case SDL_WINDOWEVENT_FOCUS_LOST: return WindowEvent{T::FocusLost};
        case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowEvent{T::Resized};
        case SDL_WINDOWEVENT_EXPOSED: return WindowEvent{T::Exposed};
        case SDL_WINDOWEVENT_CLOSE: return WindowEvent{T::CloseRequested};
        default: return std::nullopt;
    }
}

std::optional<WindowEvent> Translate(const SDL_Event& e) {
    using T = WindowEvent::Type;
    WindowEvent out;
    switch (e.type) {
        case SDL_QUIT: return WindowEvent{T::CloseRequested};
        case SDL_WINDOWEVENT: return FromWindowEvent(e.window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT) return std::nullopt;  // one pointer: the left button
            out.type = e.type == SDL_MOUSEBUTTONDOWN ? T::PointerDown : T::PointerUp;
            out.x = float(e.button.x);
            out.y = float(e.button.y);
            return out;
        case SDL_MOUSEMOTION:
            out.type = T::PointerMove;
            out.x = float(e.motion.x);
            out.y = float(e.motion.y);
            return out;
        case SDL_MOUSEWHEEL: {
            float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            out.type = T::Wheel;
            out.wheelX = e.wheel.preciseX * flip;
            out.wheelY = e.wheel.preciseY * flip;
            return out;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            out.type = e.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp;
            out.key = ToKeyCode(e.key.keysym.sym);
            out.repeat = e.key.repeat != 0;
            return out;
        case SDL_TEXTINPUT:
            out.type = T::Text;
            out.text = e.text.text;
            return out;
        default: return std::nullopt;  // touch arrives as mouse events too; multi-touch is off
    }
}

bool IsHeadlessDriver(const char* driver) {
    return !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

// A missing icon costs only the picture in the title bar: logged, not fatal.
void SetIcon(SDL_Window* window, const std::string& file) {
    // Our own PNG, read by the PNG loader only, never by format guessing.
    SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
    SDL_Surface* icon = in ? IMG_LoadPNG_RW(in) : nullptr;
    if (in) SDL_RWclose(in);
    if (!icon) {
        Log::Warning("window icon " + file + ": " + IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

constexpr const char* kNoDisplay = "no display is available";

// Whether the renderer is SDL's GL one on a software rasteriser (Mesa's, on a
// machine without a GPU): SDL's own software renderer draws the table faster
// there (7.2 against 10.7 ms a frame in a window of the opening size).
bool OnSoftwareGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
    if (!name) return false;
    const std::string text(reinterpret_cast<const char*>(name));
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (text.find(soft) != std::string::npos) return true;
    return false;
}

// The window's renderer: a GPU's when there is one, else SDL's software one.
// SDL_RENDER_DRIVER, when set, has the last word.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
    // Without a GPU device node the accelerated renderer can only be software
    // GL, whose libraries (some 60 MB) would stay loaded after the probe.
    std::error_code ec;
    const bool hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (!hint && !std::filesystem::exists("/dev/dri", ec)) {
        // The software renderer's window surface would otherwise be a GL texture too.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (r && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && OnSoftwareGl(r)) {
        SDL_DestroyRenderer(r);
        r = nullptr;
    }
    return r ? r : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

Error SdlError(ErrorCode code, const std::string& what) { return Error{code, what + " (" + SDL_GetError() + ")"}; }

// Starts SDL's video on a window system the environment names.
Result<> StartVideo() {
    auto driver = Window::VideoDriverFor(DisplayEnvironment::OfProcess());
    if (!driver) return Error{ErrorCode::NoDisplay, kNoDisplay};
    if (!driver->empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, driver->c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return SdlError(ErrorCode::NoDisplay, kNoDisplay);
    return {};
}

}  // namespace

Result<std::unique_ptr<Window>> Window::Open(const WindowOptions& options) {
    std::unique_ptr<Window> w(new Window());
    // The game handles SIGINT and SIGTERM itself, through its quit path.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (auto video = StartVideo(); !video) return video.error();
    w->videoStarted_ = true;
    if (IsHeadlessDriver(SDL_GetCurrentVideoDriver())) return Error{ErrorCode::NoDisplay, kNoDisplay};
    int width = options.width, height = options.height;
    if (width <= 0 || height <= 0) {
        SDL_Rect usable{};
        bool known = SDL_GetDisplayUsableBounds(0, &usable) == 0;
        WindowLayout::InitialSize(known ? usable.w : 0, known ? usable.h : 0, width, height);
    }
    width = std::max(width, WindowLayout::kMinimumWidth);
    height = std::max(height, WindowLayout::kMinimumHeight);
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) return SdlError(ErrorCode::Failed, "the window cannot be opened");
    if (!options.iconFile.empty()) SetIcon(w->window_, options.iconFile);
    SDL_SetWindowMinimumSize(w->window_, WindowLayout::kMinimumWidth, WindowLayout::kMinimumHeight);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    w->renderer_ = CreateRenderer(w->window_);
    if (!w->renderer_) return SdlError(ErrorCode::Failed, "the window has no renderer");
    return w;
}

DisplayEnvironment DisplayEnvironment::OfProcess() {
    return {Variable("SDL_VIDEODRIVER"), Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"), Variable("XDG_RUNTIME_DIR")};
}

std::optional<std::string> Window::VideoDriverFor(const DisplayEnvironment& env) {
    if (!env.sdlDriver.empty()) return "";
    const bool x11 = !env.display.empty();
    // libwayland finds a relative socket name (or its default) in XDG_RUNTIME_DIR only.
    const bool wayland = env.waylandDisplay.starts_with('/') || !env.runtimeDir.empty();
    if (x11 && wayland) return "";
    if (x11) return "x11";
    if (wayland) return "wayland";
    return std::nullopt;
}

Window::~Window() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::PollEvents(WindowEventRouter& router) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (auto we = Translate(e)) router.Route(*we);
}

void Window::QuerySize(int& windowW, int& windowH, int& pixelW, int& pixelH) const {
    SDL_GetWindowSize(window_, &windowW, &windowH);
    if (SDL_GetRendererOutputSize(renderer_, &pixelW, &pixelH) != 0)
        SDL_GetWindowSizeInPixels(window_, &pixelW, &pixelH);
}

float Window::Dpi() const {
    float ddpi = 0, hdpi = 0, vdpi = 0;
    int display = SDL_GetWindowDisplayIndex(window_);
    if (SDL_GetDisplayDPI(display < 0 ? 0 : display, &ddpi, &hdpi, &vdpi) != 0 || hdpi <= 0) return 96;
    int ww = 0, wh = 0, pw = 0, ph = 0;
    QuerySize(ww, wh, pw, ph);
    return ww > 0 ? hdpi * float(pw) / float(ww) : hdpi;
}

}  // namespace engine
