#pragma once
#include "engine/core/Rect.h"

namespace engine {

// The drawable area in pixels, as the window (or the offscreen surface) has it.
class Screen {
public:
    static int width() { return s_.width; }
    static int height() { return s_.height; }
    static float dpi() { return s_.dpi; }
    // In screen coordinates (origin bottom-left); the whole screen on a desktop.
    static Rect safeArea() { return {0, 0, static_cast<float>(s_.width), static_cast<float>(s_.height)}; }

    static void SetSize(int w, int h) {
        s_.width = w > 0 ? w : 1;
        s_.height = h > 0 ? h : 1;
    }
    static void SetDpi(float dpi) { s_.dpi = dpi; }

private:
    // Plain values: a nested type's default initializers cannot be used
    // before the enclosing class is complete.
    struct State {
        int width;
        int height;
        float dpi;
    };
    static inline State s_{540, 960, 96};
};

}  // namespace engine
