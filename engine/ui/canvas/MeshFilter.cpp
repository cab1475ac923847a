/*
 * Only replacing the mesh marks a visual change; editing it in place does not.
 */
#include "engine/ui/canvas/MeshFilter.h"

#include "engine/core/VisualChanges.h"

namespace engine {

void MeshFilter::SetMesh(MeshPtr mesh) {
    mesh_ = std::move(mesh);
    VisualChanges::Mark();
}

}  // namespace engine
