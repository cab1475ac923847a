#include "engine/ui/canvas/CanvasScaler.h"

#include "engine/core/Mathf.h"
#include "engine/platform/window/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Canvas.h"

#include <cmath>

namespace engine {

void CanvasScaler::SetReferenceResolution(Vector2 r) {
    // A zero reference would divide by zero; keep the last sane one.
    if (r.x > 0 && r.y > 0) referenceResolution_ = r;
}

void CanvasScaler::SetMatchWidthOrHeight(float m) { matchWidthOrHeight_ = Mathf::Clamp01(m); }

void CanvasScaler::SetConstantScaleFactor(float f) { constantScaleFactor_ = f > 0 ? f : 1e-4f; }

void CanvasScaler::SetReferencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v > 0 ? v : 100; }

float CanvasScaler::ScaleFactorFor(Vector2 screen, Vector2 reference, ScreenMatchMode mode, float match) {
    float fx = screen.x / reference.x;
    float fy = screen.y / reference.y;
    switch (mode) {
        case ScreenMatchMode::Expand:
            return std::min(fx, fy);
        case ScreenMatchMode::Shrink:
            return std::max(fx, fy);
        case ScreenMatchMode::MatchWidthOrHeight:
            // Blend in log space so a 2x wider and 2x taller screen balance out.
            return std::exp2(Mathf::LerpUnclamped(std::log2(fx), std::log2(fy), match));
    }
    return 1;
}

float CanvasScaler::scaleFactor() const {
    if (uiScaleMode_ == ScaleMode::ConstantPixelSize) return constantScaleFactor_;
    // A canvas drawn into a camera's picture scales to the picture.
    const Canvas* canvas = GetComponent<Canvas>();
    Vector2 screen = canvas ? canvas->pixelSize()
                            : Vector2{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    return ScaleFactorFor(screen, referenceResolution_, screenMatchMode_, matchWidthOrHeight_);
}

}  // namespace engine
