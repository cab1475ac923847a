#include "engine/ui/canvas/MeshRenderer.h"

#include "engine/core/VisualChanges.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/canvas/Camera.h"
#include "engine/ui/canvas/MaterialMode.h"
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

DrawVertex Between(const DrawVertex& a, const DrawVertex& b, float t) {
    return {a.position + (b.position - a.position) * t, Color::Lerp(a.color, b.color, t), {}};
}

// Keeps the part of a polygon on the inner side of one edge of the band.
// `side(v)` is the signed distance inside (>= 0 inside).
template <typename Side>
std::vector<DrawVertex> ClipEdge(const std::vector<DrawVertex>& polygon, Side side) {
    std::vector<DrawVertex> out;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const DrawVertex& a = polygon[i];
        const DrawVertex& b = polygon[(i + 1) % polygon.size()];
        const float da = side(a), db = side(b);
        if (da >= 0) out.push_back(a);
        if ((da >= 0) != (db >= 0)) out.push_back(Between(a, b, da / (da - db)));
    }
    return out;
}

// A triangle cut to a band one screen wide around the screen: a plane far
// bigger than the screen (a background) must not hand the renderer
// coordinates it cannot raster. Colours follow the cut, as the renderer
// would have blended them.
void AddClipped(const DrawVertex (&triangle)[3], float width, float height, DrawCommand& cmd) {
    std::vector<DrawVertex> polygon(std::begin(triangle), std::end(triangle));
    polygon = ClipEdge(polygon, [width](const DrawVertex& v) { return v.position.x + width; });
    polygon = ClipEdge(polygon, [width](const DrawVertex& v) { return 2 * width - v.position.x; });
    polygon = ClipEdge(polygon, [height](const DrawVertex& v) { return v.position.y + height; });
    polygon = ClipEdge(polygon, [height](const DrawVertex& v) { return 2 * height - v.position.y; });
    if (polygon.size() < 3) return;
    const auto first = static_cast<std::uint32_t>(cmd.vertices.size());
    cmd.vertices.insert(cmd.vertices.end(), polygon.begin(), polygon.end());
    for (std::uint32_t k = 1; k + 1 < polygon.size(); ++k)
        for (std::uint32_t v : {first, first + k, first + k + 1}) cmd.indices.push_back(v);
}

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

void MeshRenderer::DrawThrough(World& world, const Camera& camera, DrawList& list) {
    auto* live = world.FindService<LiveMeshRenderers>();
    if (!live) return;
    for (const MeshRenderer* renderer : live->renderers)
        if (Drawn(renderer) && (camera.cullingMask() & (1 << renderer->gameObject()->layer())))
            renderer->Draw(camera, list);
}

void MeshRenderer::Draw(const Camera& camera, DrawList& list) const {
    auto* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->mesh().get() : nullptr;
    if (!mesh) return;
    const Matrix4x4& m = transform()->localToWorldMatrix();
    const auto width = static_cast<float>(list.width), height = static_cast<float>(list.height);
    std::vector<DrawVertex> screen;
    std::vector<bool> inFront;
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
        Vector3 p = camera.WorldToScreenPoint(m.MultiplyPoint(mesh->vertices[i]));
        Color color = i < mesh->colors.size() ? mesh->colors[i] : Color::white();
        screen.push_back({{p.x, height - p.y}, color, {}});
        inFront.push_back(camera.orthographic() || p.z >= Camera::kNearClip);
    }
    DrawCommand cmd;
    const auto count = static_cast<int>(screen.size());
    for (std::size_t t = 0; t + 2 < mesh->triangles.size(); t += 3) {
        const int a = mesh->triangles[t], b = mesh->triangles[t + 1], c = mesh->triangles[t + 2];
        if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= count) continue;
        // A triangle reaching behind a perspective camera is left out whole.
        if (!inFront[std::size_t(a)] || !inFront[std::size_t(b)] || !inFront[std::size_t(c)]) continue;
        const DrawVertex triangle[3] = {screen[std::size_t(a)], screen[std::size_t(b)], screen[std::size_t(c)]};
        AddClipped(triangle, width, height, cmd);
    }
    if (cmd.indices.empty()) return;
    DrawCommand& out = list.Add(DrawCommand::Kind::Mesh);
    out.vertices = std::move(cmd.vertices);
    out.indices = std::move(cmd.indices);
    ApplyMaterialMode(out, material_.get());
    out.source = UiRenderService::PathOf(transform());
}

}  // namespace engine
