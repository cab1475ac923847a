/*
 * Lines children up in a row or a column, handling one axis per call. CalcAlongAxis gathers what
 * the children ask for and stores the totals with SetLayoutInputForAxis. SetChildrenAlongAxis
 * reads those totals back to divide the real size, so for the same axis it has to run second. Both
 * take their children from rectChildren and each child's wishes from ChildSizes, so the two steps
 * agree.
 */
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include "engine/core/Mathf.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/layout/LayoutUtility.h"

#include <algorithm>

namespace engine {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float s) {
    spacing_ = s;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool v) {
    forceExpand_[0] = v;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool v) {
    forceExpand_[1] = v;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool v) {
    control_[0] = v;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool v) {
    control_[1] = v;
    SetDirty();
}

// A child whose size is not controlled reports its sizeDelta as both minimum and preferred, so its
// slot cannot shrink below it. Force-expand is applied last and covers such a child too: the slot
// may grow while the child keeps its own size.
void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
    if (!control_[axis]) {
        min = preferred = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand_[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float pad = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
    // A column is across on axis 0 and along on axis 1; a row is the reverse.
    bool across = isVertical != (axis == 1);  // the axis the children are not lined up on
    const auto& children = rectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        ChildSizes(child, axis, min, preferred, flexible);
        if (across) {
            totalMin = std::max(min + pad, totalMin);
            totalPreferred = std::max(preferred + pad, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop adds a gap after each child, the last one included, so one gap comes off. Padding
    // 20 and three children of 50 with spacing 10 give 20 + 180 - 10 = 190.
    if (!across && !children.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = RectSize(axis);
    float pad = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    float alignment = GetAlignmentOnAxis(axis);
    bool across = isVertical != (axis == 1);
    const auto& children = rectChildren();
    if (across) {
        // Across the line each child is placed on its own. With size 200, padding 20, minimum 50
        // and preferred 80, a child without flexibility gets 80 and a flexible one gets the full
        // 180.
        float inner = size - pad;
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            ChildSizes(child, axis, min, preferred, flexible);
            // Not std::clamp: a child's minimum may exceed the room, which is not a range.
            float space = Mathf::Clamp(inner, min, flexible > 0 ? size : preferred);
            float start = GetStartOffset(axis, space);
            if (control_[axis]) {
                SetChildAlongAxis(child, axis, start, space);
            } else {
                float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
                SetChildAlongAxis(child, axis, start + (space - own) * alignment);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float flexibleShare = 0;
    float surplus = size - GetTotalPreferredSize(axis);
    // Spare room either moves the whole block by the alignment, when nothing is flexible, or is
    // split by flexibility: a surplus of 100 over flexibilities 1 and 3 gives 25 and 75.
    if (surplus > 0) {
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - pad);
        else
            flexibleShare = surplus / GetTotalFlexibleSize(axis);
    }
    // Tells how far children grow from minimum to preferred: totals of 100 and 200 in a size of
    // 150 give 0.5. Equal totals would divide by zero, and below the minimum it stays 0, so
    // children overflow.
    float minToPreferred = 0;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minToPreferred =
            Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        ChildSizes(child, axis, min, preferred, flexible);
        float childSize = Mathf::LerpUnclamped(min, preferred, minToPreferred) + flexible * flexibleShare;
        if (control_[axis]) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
            SetChildAlongAxis(child, axis, pos + (childSize - own) * alignment);
        }
        pos += childSize + spacing_;
    }
}

}  // namespace engine
