#pragma once
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/layout/LayoutInterfaces.h"
#include "engine/ui/layout/TextAnchor.h"

#include <vector>

namespace engine {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

// Base of the layouts that place their active children. It is also a layout
// element whose sizes are what its children need. Adding, removing,
// activating or resizing children marks it for a rebuild.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
public:
    RectOffset padding() const { return padding_; }
    void SetPadding(RectOffset p);
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a);

    // Active rect children that take part (not ignoring layout), as of the last pass.
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_.x; }
    float preferredWidth() const override { return totalPreferred_.x; }
    float flexibleWidth() const override { return totalFlexible_.x; }
    float minHeight() const override { return totalMin_.y; }
    float preferredHeight() const override { return totalPreferred_.y; }
    float flexibleHeight() const override { return totalFlexible_.y; }

    // Marks a rebuild when the set of active children changed (called each frame).
    void CheckChildrenChanged();

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformChildrenChanged() override;

protected:
    void SetDirty();
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float GetTotalMinSize(int axis) const { return axis == 0 ? totalMin_.x : totalMin_.y; }
    float GetTotalPreferredSize(int axis) const { return axis == 0 ? totalPreferred_.x : totalPreferred_.y; }
    float GetTotalFlexibleSize(int axis) const { return axis == 0 ? totalFlexible_.x : totalFlexible_.y; }
    // Offset from the start edge that aligns content of that size (padding included).
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    float RectSize(int axis) const;
    // Anchors the child to the top-left corner on that axis and places it.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos);
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);

private:
    std::vector<RectTransform*> CollectChildren() const;

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rectChildren_;
    std::vector<const Transform*> watched_;
    Vector2 totalMin_, totalPreferred_, totalFlexible_;
};

}  // namespace engine
