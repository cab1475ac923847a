#pragma once
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

// Children in a row or a column with spacing. When it controls a child's size
// the child gets between its minimum and preferred size, plus a share of the
// surplus by flexibility; force-expand gives every child flexibility 1.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float s);
    bool childForceExpandWidth() const { return forceExpand_[0]; }
    void SetChildForceExpandWidth(bool v);
    bool childForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandHeight(bool v);
    bool childControlWidth() const { return control_[0]; }
    void SetChildControlWidth(bool v);
    bool childControlHeight() const { return control_[1]; }
    void SetChildControlHeight(bool v);

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void ChildSizes(RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;

    float spacing_ = 0;
    bool forceExpand_[2] = {true, true};
    bool control_[2] = {true, true};
};

}  // namespace engine
