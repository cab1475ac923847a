/*
 * Works out the window's opening size, and on each update the pixel scales and game area that
 * WindowToScreen then maps with.
 */
#include "engine/platform/window/WindowLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

void WindowLayout::InitialSize(int usableW, int usableH, int& w, int& h) {
    if (usableW <= 0 || usableH <= 0) {
        w = 540;
        h = 960;
        return;
    }
    h = static_cast<int>(usableH * 0.85);
    w = static_cast<int>(std::lround(h * double(GameArea::kAspectWidth) / GameArea::kAspectHeight));
    // With 400 x 1000 usable, h is 850 and w 478, too wide; w becomes 400 and h 711.
    if (w > usableW) {  // a very wide-short or narrow display: fit the width instead
        w = usableW;
        h = static_cast<int>(std::lround(w * double(GameArea::kAspectHeight) / GameArea::kAspectWidth));
    }
    w = std::max(w, kMinimumWidth);
    h = std::max(h, kMinimumHeight);
}

void WindowLayout::Update(int windowW, int windowH, int pixelW, int pixelH) {
    pixelW_ = std::max(pixelW, 1);
    pixelH_ = std::max(pixelH, 1);
    scaleX_ = windowW > 0 ? float(pixelW_) / float(windowW) : 1.0f;
    scaleY_ = windowH > 0 ? float(pixelH_) / float(windowH) : 1.0f;
    area_ = GameArea::Fit(pixelW_, pixelH_);
}

Vector2 WindowLayout::WindowToScreen(float windowX, float windowY) const {
    float px = windowX * scaleX_ - float(area_.x);
    float py = windowY * scaleY_ - float(area_.y);
    // The area's offset is in drawable pixels, so it comes off after scaling. Its top edge gives y
    // = height, its bottom edge 0.
    return {px, float(area_.height) - py};
}

}  // namespace engine
