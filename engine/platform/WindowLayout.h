#pragma once
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

// Where the game sits inside a window: the largest 9:16 rectangle centred in
// the drawable area, black bars elsewhere. Works in drawable pixels; the
// window's own coordinates (points) can differ on high-DPI displays.
struct GameArea {
    int x = 0, y = 0;          // top-left, drawable pixels
    int width = 0, height = 0;
};

class WindowLayout {
public:
    static constexpr int kAspectWidth = 9;
    static constexpr int kAspectHeight = 16;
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

    static GameArea Fit(int pixelW, int pixelH);
    // The opening size: 85 % of the usable display height at 9:16, or 540 x 960;
    // never below the minimum.
    static void InitialSize(int usableW, int usableH, int& w, int& h);

private:
    GameArea area_;
    int pixelW_ = 0, pixelH_ = 0;
    float scaleX_ = 1, scaleY_ = 1;  // pixels per window point
};

}  // namespace engine
