#pragma once
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/canvas/Mesh.h"

namespace engine {
class MeshFilter;
}

namespace Tarnwick::UI3d {

// A vertical colour gradient behind its camera's scene: a camera one depth
// lower ("Gradient Cam", 60 degrees perspective) draws only a vertex-coloured
// plane ("Gradient Plane") on `gradientLayer`, and this camera, no longer
// drawing that layer, clears only depth over it.
class GradientBackground : public engine::Component {
public:
    static constexpr const char* kCamera = "Gradient Cam";
    static constexpr const char* kPlane = "Gradient Plane";
    static constexpr const char* kShader = "Basic Color";

    engine::Color topColor{0, 0, 1, 1};
    engine::Color bottomColor = engine::Color::white();
    int gradientLayer = 7;
    engine::Handle<engine::MeshFilter> MeshFilter;

    void Awake() override;
    // A new plane mesh of the current colours, once the plane exists.
    void UpdateColor();

    // The plane: 200 wide, 1.154 high (60 degrees at distance 1), at z 1.
    static engine::MeshPtr PlaneMesh(engine::Color top, engine::Color bottom);
};

}  // namespace Tarnwick::UI3d
