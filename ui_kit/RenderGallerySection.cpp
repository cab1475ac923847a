/*
 * Builds the pinwheel's mesh in code and moves the gallery's stage out of the interface tree.
 * Start gives the pinwheel its mesh, then detaches and places the stage. From then on the handle
 * is the section's link to the stage, which OnDestroy uses to remove it, as it is no longer a
 * child that would go with its parent.
 */
#include "ui_kit/RenderGallerySection.h"

#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/Mesh.h"
#include "engine/ui/canvas/MeshFilter.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace Tarnwick::UI::UIs {
namespace {

// Eight blades in four colours about the centre, three units long.
engine::MeshPtr Pinwheel() {
    const engine::Color colours[] = {{0.91f, 0.26f, 0.21f, 1}, {0.98f, 0.76f, 0.18f, 1},
                                     {0.22f, 0.69f, 0.36f, 1}, {0.20f, 0.52f, 0.89f, 1}};
    auto mesh = std::make_shared<engine::Mesh>();
    constexpr int kBlades = 8;
    constexpr float kLength = 3, kTip = 0.35f;
    for (int i = 0; i < kBlades; ++i) {
        // Blades start 45 degrees apart and each spans 0.35 radians, about 20 degrees, which
        // leaves gaps of about 25. Blade 2 starts at 90 degrees, its first outer corner at (0, 3).
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kBlades;
        const int first = static_cast<int>(mesh->vertices.size());
        mesh->vertices.push_back({0, 0, 0});
        mesh->vertices.push_back({kLength * std::cos(a), kLength * std::sin(a), 0});
        mesh->vertices.push_back({kLength * std::cos(a + kTip), kLength * std::sin(a + kTip), 0});
        const engine::Color c = colours[i % 4];
        mesh->colors.insert(mesh->colors.end(), {engine::Color::white(), c, c});
        mesh->triangles.insert(mesh->triangles.end(), {first, first + 1, first + 2});
    }
    return mesh;
}

}  // namespace

void RenderGallerySection::Start() {
    // Looked up first because the path runs through "stage", which is no longer below this
    // transform once it is detached.
    if (engine::Transform* pinwheel = transform()->FindLogged(PinwheelPath))
        if (auto* filter = pinwheel->gameObject()->GetComponent<engine::MeshFilter>()) filter->SetMesh(Pinwheel());
    engine::Transform* stage = transform()->FindLogged(StagePath);
    if (!stage) return;
    stage_ = stage->gameObject();
    stage->SetParent(nullptr, false);
    stage->SetLocalScale({1, 1, 1});
    stage->SetPosition(StagePosition);
}

void RenderGallerySection::OnDestroy() {
    if (engine::GameObject* stage = stage_.get()) engine::Object::Destroy(stage);
}

}  // namespace Tarnwick::UI::UIs
