/*
 * Builds a second camera and a two-coloured plane next to its own camera, and divides the drawing
 * between the cameras by layer mask and depth. UpdateColor replaces the plane's mesh with a new
 * one from PlaneMesh, and does nothing until Awake has created the plane.
 */
#include "ui_kit/GradientBackground.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/Camera.h"
#include "engine/ui/canvas/MeshFilter.h"
#include "engine/ui/canvas/MeshRenderer.h"

#include <algorithm>
#include <memory>

namespace Tarnwick::UI3d {

void GradientBackground::Awake() {
    // The layer becomes a shift count into an int mask, so it must stay within 0 to 31.
    gradientLayer = std::clamp(gradientLayer, 0, 31);
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) return;
    const int layerBit = 1 << gradientLayer;
    // Clearing colour as well would wipe out the gradient, which is drawn first.
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    // Layer 7 gives bit 128: it leaves this camera's mask and is the only bit in the other's, so
    // the plane is not drawn twice.
    camera->SetCullingMask(camera->cullingMask() & ~layerBit);
    engine::Transform* parent = transform()->parent();

    // The new camera and the plane share a parent and keep their local poses, which puts the plane
    // straight ahead of the camera at distance 1.
    engine::GameObject* cam = engine::GameObject::Create(kCamera);
    cam->transform()->SetParent(parent, false);
    auto* gradientCam = cam->AddComponent<engine::Camera>();
    gradientCam->SetDepth(camera->depth() - 1);
    gradientCam->SetCullingMask(layerBit);
    gradientCam->SetOrthographic(false);
    // A hair under 60 degrees, so the plane's 0.577 (tan 30 is 0.57735) reaches the edges.
    gradientCam->SetFieldOfView(59.9f);

    engine::GameObject* plane = engine::GameObject::Create(kPlane);
    plane->transform()->SetParent(parent, false);
    plane->SetLayer(gradientLayer);
    MeshFilter = plane->AddComponent<engine::MeshFilter>();
    auto* renderer = plane->AddComponent<engine::MeshRenderer>();
    renderer->SetMaterial(std::make_shared<engine::Material>(kShader, kShader));
    UpdateColor();
}

void GradientBackground::UpdateColor() {
    if (engine::MeshFilter* filter = MeshFilter.get()) filter->SetMesh(PlaneMesh(topColor, bottomColor));
}

engine::MeshPtr GradientBackground::PlaneMesh(engine::Color top, engine::Color bottom) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = {{-100, 0.577f, 1}, {100, 0.577f, 1}, {-100, -0.577f, 1}, {100, -0.577f, 1}};
    mesh->colors = {top, top, bottom, bottom};
    // Vertices run top left, top right, bottom left, bottom right; the two triangles share the
    // edge 1-2 and wind the same way.
    mesh->triangles = {0, 1, 2, 1, 3, 2};
    return mesh;
}

}  // namespace Tarnwick::UI3d
