#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/ui/canvas/Graphic.h"

#include <vector>

namespace engine {

// A line through points in its node's local space (canvas units, y up),
// drawn as one strip of vertex-coloured quads whose width and colour run
// from the first point to the last (by length along the line), tinted by the
// graphic's colour. Bends are mitred, up to twice the width. Like the
// particle emitter it is a UI graphic: it draws in hierarchy order within its
// canvas (an order of its own comes from a Canvas with overrideSorting) and
// takes no hits unless switched on.
class LineRenderer : public Graphic {
public:
    LineRenderer() { SetRaycastTarget(false); }

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points start at the origin; extra ones are dropped.
    void SetPositionCount(int count);
    // The origin for an index out of range.
    Vector3 GetPosition(int index) const;
    // Ignored for an index out of range.
    void SetPosition(int index, Vector3 position);
    const std::vector<Vector3>& positions() const { return positions_; }
    void SetPositions(std::vector<Vector3> positions);

    float startWidth() const { return startWidth_; }
    void SetStartWidth(float w);
    float endWidth() const { return endWidth_; }
    void SetEndWidth(float w);
    Color startColor() const { return startColor_; }
    void SetStartColor(Color c);
    Color endColor() const { return endColor_; }
    void SetEndColor(Color c);
    // Joins the last point back to the first.
    bool loop() const { return loop_; }
    void SetLoop(bool v);

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::vector<Vector3> positions_;
    float startWidth_ = 10;
    float endWidth_ = 10;
    Color startColor_ = Color::white();
    Color endColor_ = Color::white();
    bool loop_ = false;
};

}  // namespace engine
