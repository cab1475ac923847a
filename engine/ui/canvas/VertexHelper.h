#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <cstdint>
#include <vector>

namespace engine {

// One vertex of a UI mesh, in the graphic's local space (pivot at the origin,
// y up). uv0 is 0..1 over the texture with (0, 0) at its top-left.
struct UIVertex {
    Vector3 position;
    Color color = Color::white();
    Vector2 uv0;
};

// The mesh a graphic builds and mesh effects edit: vertices plus triangles.
class VertexHelper {
public:
    void Clear() {
        verts_.clear();
        indices_.clear();
    }
    int currentVertCount() const { return static_cast<int>(verts_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }

    void AddVert(Vector3 position, Color color, Vector2 uv0) { verts_.push_back({position, color, uv0}); }
    void AddVert(const UIVertex& v) { verts_.push_back(v); }
    void AddTriangle(int a, int b, int c) {
        indices_.push_back(static_cast<std::uint32_t>(a));
        indices_.push_back(static_cast<std::uint32_t>(b));
        indices_.push_back(static_cast<std::uint32_t>(c));
    }
    // Corners in order bottom-left, top-left, top-right, bottom-right.
    void AddUIVertexQuad(const UIVertex quad[4]) {
        int start = currentVertCount();
        for (int i = 0; i < 4; ++i) AddVert(quad[i]);
        AddTriangle(start, start + 1, start + 2);
        AddTriangle(start + 2, start + 3, start);
    }

    void PopulateUIVertex(UIVertex& v, int i) const { v = verts_[static_cast<std::size_t>(i)]; }
    void SetUIVertex(const UIVertex& v, int i) { verts_[static_cast<std::size_t>(i)] = v; }

    std::vector<UIVertex>& vertices() { return verts_; }
    const std::vector<UIVertex>& vertices() const { return verts_; }
    std::vector<std::uint32_t>& indices() { return indices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }

private:
    std::vector<UIVertex> verts_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine
