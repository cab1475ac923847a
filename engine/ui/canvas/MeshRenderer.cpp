#include "engine/ui/canvas/MeshRenderer.h"

#include "engine/core/VisualChanges.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/canvas/Camera.h"
#include "engine/ui/canvas/MeshFilter.h"
#include "engine/ui/canvas/UiRenderService.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// The enabled renderers of a World, so a frame without any looks for no camera.
struct LiveMeshRenderers {
    explicit LiveMeshRenderers(World&) {}
    std::vector<MeshRenderer*> renderers;
};

bool Drawn(const Component* c) { return c->isActiveAndEnabled() && !c->IsDestroying(); }

}  // namespace

void MeshRenderer::SetMaterial(MaterialPtr m) {
    material_ = std::move(m);
    VisualChanges::Mark();
}

void MeshRenderer::OnEnable() {
    world().Service<LiveMeshRenderers>().renderers.push_back(this);
    VisualChanges::Mark();
}

void MeshRenderer::OnDisable() {
    if (auto* live = world().FindService<LiveMeshRenderers>()) std::erase(live->renderers, this);
    VisualChanges::Mark();
}

void MeshRenderer::DrawAll(World& world, DrawList& list) {
    auto* live = world.FindService<LiveMeshRenderers>();
    if (!live || live->renderers.empty()) return;
    std::vector<Camera*> cameras;
    for (Camera* camera : world.FindObjectsOfType<Camera>())
        if (Drawn(camera)) cameras.push_back(camera);
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    for (const Camera* camera : cameras)
        for (const MeshRenderer* renderer : live->renderers)
            if (Drawn(renderer) && (camera->cullingMask() & (1 << renderer->gameObject()->layer())))
                renderer->Draw(*camera, list);
}

void MeshRenderer::Draw(const Camera& camera, DrawList& list) const {
    auto* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->mesh().get() : nullptr;
    if (!mesh) return;
    const Matrix4x4& m = transform()->localToWorldMatrix();
    const float height = static_cast<float>(list.height);
    std::vector<DrawVertex> vertices;
    std::vector<bool> inFront;
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
        Vector3 screen = camera.WorldToScreenPoint(m.MultiplyPoint(mesh->vertices[i]));
        Color color = i < mesh->colors.size() ? mesh->colors[i] : Color::white();
        vertices.push_back({{screen.x, height - screen.y}, color, {}});
        inFront.push_back(camera.orthographic() || screen.z >= Camera::kNearClip);
    }
    std::vector<std::uint32_t> indices;
    const auto count = static_cast<int>(vertices.size());
    for (std::size_t t = 0; t + 2 < mesh->triangles.size(); t += 3) {
        const int a = mesh->triangles[t], b = mesh->triangles[t + 1], c = mesh->triangles[t + 2];
        if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= count) continue;
        // A triangle reaching behind a perspective camera is left out whole.
        if (!inFront[std::size_t(a)] || !inFront[std::size_t(b)] || !inFront[std::size_t(c)]) continue;
        for (int v : {a, b, c}) indices.push_back(static_cast<std::uint32_t>(v));
    }
    if (indices.empty()) return;
    DrawCommand& cmd = list.Add(DrawCommand::Kind::Mesh);
    cmd.vertices = std::move(vertices);
    cmd.indices = std::move(indices);
    const RenderMode mode = material_ ? material_->renderMode() : RenderMode::VertexColor;
    cmd.blend = mode == RenderMode::Additive ? BlendMode::Additive
                : mode == RenderMode::Multiply ? BlendMode::Multiply
                                               : BlendMode::Alpha;
    cmd.grayscale = mode == RenderMode::Grayscale;
    cmd.source = UiRenderService::PathOf(transform());
}

}  // namespace engine
