#pragma once
#include "engine/ui/canvas/Shadow.h"

namespace engine {

// Copies of the mesh around an ellipse whose half-axes are the effect
// distance: a rounder outline than the four diagonal copies of Outline.
class CircleOutline : public Shadow {
public:
    static constexpr int kMaxCopies = 32;

    int circleCount() const { return circleCount_; }
    // Kept in [1, kMaxCopies].
    void SetCircleCount(int count);

    void ModifyMesh(VertexHelper& vh) override;

private:
    int circleCount_ = 8;
};

}  // namespace engine
