#pragma once
#include "engine/ui/canvas/Shadow.h"

namespace engine {

// Copies of the mesh on the edge of a box of the effect distance, with
// halfSampleX and halfSampleY copies on each half side: square corners where
// Outline leaves gaps between its four diagonal copies.
class BoxOutline : public Shadow {
public:
    static constexpr int kMaxHalfSample = 3;

    int halfSampleX() const { return halfSampleX_; }
    int halfSampleY() const { return halfSampleY_; }
    // Each kept in [1, kMaxHalfSample].
    void SetHalfSampleX(int n);
    void SetHalfSampleY(int n);

    void ModifyMesh(VertexHelper& vh) override;

private:
    int halfSampleX_ = 1;
    int halfSampleY_ = 1;
};

}  // namespace engine
