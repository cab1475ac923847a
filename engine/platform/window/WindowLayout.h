#pragma once
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/GameArea.h"

namespace engine {

// The game area of a window (GameArea::Fit of its drawable size) and the
// mapping of window points onto it. The window's own coordinates (points) can
// differ from drawable pixels on high-DPI displays.
class WindowLayout {
public:
    // The smallest window the game is laid out for: half the 540 x 960 size.
    static constexpr int kMinimumWidth = 270;
    static constexpr int kMinimumHeight = 480;

    // windowW/H in window points, pixelW/H in drawable pixels.
    void Update(int windowW, int windowH, int pixelW, int pixelH);

    const GameArea& area() const { return area_; }
    int pixelWidth() const { return pixelW_; }
    int pixelHeight() const { return pixelH_; }

    // A window point (origin top-left, y down) to screen coordinates of the
    // game area (pixels, origin bottom-left, y up). Points on the bars map
    // outside 0..width / 0..height, which no UI element covers.
    Vector2 WindowToScreen(float windowX, float windowY) const;

    // The opening size: 85 % of the usable display height at 9:16, or 540 x 960;
    // never below the minimum.
    static void InitialSize(int usableW, int usableH, int& w, int& h);

private:
    GameArea area_;
    int pixelW_ = 0, pixelH_ = 0;
    float scaleX_ = 1, scaleY_ = 1;  // pixels per window point
};

}  // namespace engine
