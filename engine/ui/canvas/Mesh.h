#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

#include <memory>
#include <vector>

namespace engine {

// Triangles in a node's local space with a colour per vertex, which the
// renderer blends across each triangle.
struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<Color> colors;   // one per vertex; a vertex without one is white
    std::vector<int> triangles;  // three vertex indices per triangle
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
