#pragma once
#include "engine/core/Result.h"
#include "engine/platform/window/WindowLayout.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class WindowEventRouter;

struct WindowOptions {
    std::string title = "Spider";
    int width = 0;  // 0: from the display (85 % of its usable height, 9:16)
    int height = 0;
    std::string iconFile;  // a PNG for the title bar and the task list; empty: none
};

// The variables that say which window systems a program can reach.
struct DisplayEnvironment {
    std::string sdlDriver;       // SDL_VIDEODRIVER
    std::string display;         // DISPLAY (X11)
    std::string waylandDisplay;  // WAYLAND_DISPLAY
    std::string runtimeDir;      // XDG_RUNTIME_DIR, where Wayland sockets live

    static DisplayEnvironment OfProcess();
};

// The game's desktop window: resizable down to a minimum (WindowLayout),
// high-DPI aware, with its renderer.
// It opens only on a real display; SDL's offscreen and dummy drivers count as
// none, so a run without a display fails clearly instead of showing nothing.
class Window {
public:
    // ErrorCode::NoDisplay when there is no window system to open it on;
    // Failed when the window or its renderer cannot be made.
    static Result<std::unique_ptr<Window>> Open(const WindowOptions& options);
    // The video driver to ask SDL for: "" for SDL's own choice (a driver named
    // in SDL_VIDEODRIVER, or both window systems in reach), "x11" or "wayland"
    // when only one is, nullopt when none is. Asking a window system library
    // that cannot connect prints its own complaint before the game's message.
    static std::optional<std::string> VideoDriverFor(const DisplayEnvironment& env);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Moves every pending window-system event to the router.
    void PollEvents(WindowEventRouter& router);
    // Window size in points and drawable size in pixels.
    void QuerySize(int& windowW, int& windowH, int& pixelW, int& pixelH) const;
    float Dpi() const;

    SDL_Renderer* renderer() const { return renderer_; }

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool videoStarted_ = false;
};

}  // namespace engine
