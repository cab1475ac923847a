/*
 * Resizes a rectangle, axis by axis, to the minimum or preferred size its layout reports. Changes
 * to the settings or the component only mark the rectangle for rebuild; the size is written later,
 * when the layout callbacks reach Fit.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/LayoutUtility.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode m) {
    fit_[0] = m;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode m) {
    fit_[1] = m;
    SetDirty();
}

void ContentSizeFitter::Fit(int axis) {
    RectTransform* rt = rectTransform();
    // An unconstrained axis keeps whatever size it was given elsewhere.
    if (!rt || fit_[axis] == FitMode::Unconstrained) return;
    float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                                : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::SetDirty() {
    if (RectTransform* rt = rectTransform(); rt && gameObject()->activeInHierarchy())
        LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void ContentSizeFitter::OnDisable() {
    // Disabling does not restore the earlier size; it only asks for a rebuild, and only where the
    // world has a UiSystem.
    if (UiSystem::Find(world())) SetDirty();
}

}  // namespace engine
