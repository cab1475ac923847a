#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/canvas/MaterialPtr.h"

namespace engine {

class Camera;
class World;
struct DrawList;

// Draws the mesh of its object's MeshFilter through every enabled camera
// whose culling mask holds the object's layer, cameras by depth, all of it
// under the canvases (a scene behind the interface; UiRenderService orders it). The material's shader
// picks the blend; the mesh always shows its vertex colours. Triangles are
// cut to a band one screen wide around the screen, so far bigger meshes draw.
class MeshRenderer : public Component {
public:
    const MaterialPtr& material() const { return material_; }
    void SetMaterial(MaterialPtr m);

    void OnEnable() override;
    void OnDisable() override;

    // The commands of every live renderer the camera sees (its culling mask
    // holds their layer), in the camera's pixels.
    static void DrawThrough(World& world, const Camera& camera, DrawList& list);

private:
    void Draw(const Camera& camera, DrawList& list) const;

    MaterialPtr material_;
};

}  // namespace engine
