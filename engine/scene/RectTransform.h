#pragma once
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Transform.h"

#include <array>

namespace engine {

// A Transform placed by anchors inside its parent's rectangle. The anchored
// position and size are the stored truth; localPosition follows from them and
// from the parent's rect, so a parent resize moves anchored children.
class RectTransform final : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform();

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    // Moves the rect around the anchored point, as setting a pivot in code does.
    void SetPivot(Vector2 v);
    // Changes the pivot but keeps the rect where it is on screen.
    void SetPivotKeepingPlace(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetAnchoredPositionX(float x) { SetAnchoredPosition({x, anchoredPosition_.y}); }
    void SetAnchoredPositionY(float y) { SetAnchoredPosition({anchoredPosition_.x, y}); }
    void SetSizeDelta(Vector2 v);

    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // In local space, relative to the pivot.
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right, in world space.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;

    Vector3 ComputeLocalPosition() const;
    void SetFromLocalPosition(Vector3 p);

private:
    Vector2 ParentSize() const;
    Rect ParentRect() const;
    void DimensionsChanged();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100, 100};
};

}  // namespace engine
