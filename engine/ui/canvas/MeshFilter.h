#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/canvas/Mesh.h"

namespace engine {

// Holds the mesh its object's MeshRenderer draws.
class MeshFilter : public Component {
public:
    const MeshPtr& mesh() const { return mesh_; }
    void SetMesh(MeshPtr mesh);

private:
    MeshPtr mesh_;
};

}  // namespace engine
