/*
 * Holds per-object layout wishes that LayoutUtility reads through ILayoutElement and LayoutGroup
 * through ILayoutIgnorer, in both cases only while the component is enabled.
 */
#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace engine {

// Overrides the sizes a layout sees for its object (negative: no override),
// or takes the object out of its parent's layout.
class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool v);
    float minWidth() const override { return minWidth_; }
    void SetMinWidth(float v);
    float minHeight() const override { return minHeight_; }
    void SetMinHeight(float v);
    float preferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float v);
    float preferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float v);
    float flexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float v);
    float flexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float v);
    int layoutPriority() const override { return layoutPriority_; }
    void SetLayoutPriority(int v);

    void OnEnable() override { SetDirty(); }
    void OnDisable() override;

private:
    void SetDirty();

    bool ignoreLayout_ = false;
    // Each size is resolved separately, so one can be overridden and the rest left to other
    // components. Zero is a real override; only negative values are passed over.
    float minWidth_ = -1, minHeight_ = -1;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    // Beats the interface's default priority of 0: a preferred width of 50 here wins over 300 from
    // such an element, though the result still cannot drop below the winning minimum.
    int layoutPriority_ = 1;
};

}  // namespace engine
