#pragma once
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

// How a root canvas maps reference pixels onto the window. The default is the
// house rule: 1080 x 1920 reference, the smaller of the two factors (Expand).
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void SetUiScaleMode(ScaleMode m) { uiScaleMode_ = m; }
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 r);
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void SetScreenMatchMode(ScreenMatchMode m) { screenMatchMode_ = m; }
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float m);
    // The fixed factor of ConstantPixelSize.
    float constantScaleFactor() const { return constantScaleFactor_; }
    void SetConstantScaleFactor(float f);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float v);

    // The factor for the current screen.
    float scaleFactor() const;
    static float ScaleFactorFor(Vector2 screen, Vector2 reference, ScreenMatchMode mode, float match);

private:
    ScaleMode uiScaleMode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution_{1080, 1920};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::Expand;
    float matchWidthOrHeight_ = 0;
    float constantScaleFactor_ = 1;
    float referencePixelsPerUnit_ = 100;
};

}  // namespace engine
