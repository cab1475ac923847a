#pragma once
#include "engine/core/Rect.h"

#include <cstdint>

namespace engine {

// The drawable area in pixels, as the window (or the offscreen surface) has it.
class Screen {
public:
    static int width() { return s_.width; }
    static int height() { return s_.height; }
    static float dpi() { return s_.dpi; }
    // In screen coordinates (origin bottom-left). The whole screen unless a
    // platform (or a test) reports insets; a desktop window keeps it whole.
    static Rect safeArea() { return s_.safeArea; }
    // Bumped by every change of the size, the safe area or the dpi, so layout
    // that depends on them compares one number instead of the values.
    static std::uint64_t version() { return s_.version; }

    // Also resets the safe area to the whole screen.
    static void SetSize(int w, int h) {
        w = w > 0 ? w : 1;
        h = h > 0 ? h : 1;
        Rect whole{0, 0, static_cast<float>(w), static_cast<float>(h)};
        if (w == s_.width && h == s_.height && whole == s_.safeArea) return;
        s_.width = w;
        s_.height = h;
        s_.safeArea = whole;
        ++s_.version;
    }
    // As the platform reports it; callers clamp to the screen if they need to.
    static void SetSafeArea(Rect area) {
        if (area == s_.safeArea) return;
        s_.safeArea = area;
        ++s_.version;
    }
    static void SetDpi(float dpi) {
        if (dpi == s_.dpi) return;
        s_.dpi = dpi;
        ++s_.version;
    }

private:
    // Plain values: a nested type's default initializers cannot be used
    // before the enclosing class is complete.
    struct State {
        int width;
        int height;
        float dpi;
        Rect safeArea;
        std::uint64_t version;
    };
    static inline State s_{540, 960, 96, Rect{0, 0, 540, 960}, 0};
};

}  // namespace engine
