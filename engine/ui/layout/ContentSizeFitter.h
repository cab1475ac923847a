/*
 * Declares a component that fits its own rectangle to its content, with a separate mode for each
 * axis. Both layout callbacks share Fit, and the enable, disable and resize callbacks share
 * SetDirty.
 */
#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace engine {

// Sizes its own rectangle to what its layout elements ask for.
class ContentSizeFitter : public Component, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return fit_[0]; }
    void SetHorizontalFit(FitMode m);
    FitMode verticalFit() const { return fit_[1]; }
    void SetVerticalFit(FitMode m);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    // A resize from outside asks for a new layout, in which Fit sets the constrained axes again.
    void OnRectTransformDimensionsChange() override { SetDirty(); }

private:
    void Fit(int axis);
    void SetDirty();

    // Indexed by axis: 0 is horizontal, 1 is vertical.
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
