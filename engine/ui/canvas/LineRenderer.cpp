/*
 * Turns a list of points into a flat strip with two vertices per point and two triangles per
 * segment. Setters store values and mark the vertices dirty; OnPopulateMesh then measures the path
 * and places each pair across the bend at its point. Width, colour and texture u follow the
 * distance travelled, not the point's index. Lengths and bends use x and y alone, while z is
 * passed through to the vertices.
 */
#include "engine/ui/canvas/LineRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kMaxMiter = 2;  // a sharp bend's corner reaches at most this many half widths out

Vector2 Flat(Vector3 v) { return {v.x, v.y}; }

// Points to the left of the direction of travel: (0, 0) to (10, 0) gives (0, 1). Coinciding points
// give the zero vector, which Miter takes as no segment.
Vector2 Normal(Vector2 from, Vector2 to) {
    Vector2 d = to - from;
    float len = d.magnitude();
    return len > 0 ? Vector2{-d.y / len, d.x / len} : Vector2{};
}

// The offset of a point's two strip vertices: the mean of the normals of the
// segments meeting there, lengthened so the strip keeps its width through a bend.
Vector2 Miter(Vector2 before, Vector2 after) {
    if (before == Vector2{}) return after;
    if (after == Vector2{}) return before;
    Vector2 sum = before + after;
    float len = sum.magnitude();
    if (len < 1e-6f) return before;  // a full turn back
    Vector2 m = sum / len;
    // Cosine of half the bend, whose inverse is the lengthening: a right-angle bend gives 0.707
    // and so 1.41. The cap of 2 takes over for turns beyond 120 degrees.
    float cos = m.x * after.x + m.y * after.y;
    return m * std::min(1 / std::max(cos, 1e-6f), kMaxMiter);
}

}  // namespace

// A negative count empties the line.
void LineRenderer::SetPositionCount(int count) {
    positions_.resize(static_cast<std::size_t>(std::max(count, 0)));
    SetVerticesDirty();
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[static_cast<std::size_t>(index)] : Vector3{};
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) return;
    positions_[static_cast<std::size_t>(index)] = position;
    SetVerticesDirty();
}

void LineRenderer::SetPositions(std::vector<Vector3> positions) {
    positions_ = std::move(positions);
    SetVerticesDirty();
}

void LineRenderer::SetStartWidth(float w) {
    startWidth_ = w;
    SetVerticesDirty();
}

void LineRenderer::SetEndWidth(float w) {
    endWidth_ = w;
    SetVerticesDirty();
}

void LineRenderer::SetStartColor(Color c) {
    startColor_ = c;
    SetVerticesDirty();
}

void LineRenderer::SetEndColor(Color c) {
    endColor_ = c;
    SetVerticesDirty();
}

void LineRenderer::SetLoop(bool v) {
    loop_ = v;
    SetVerticesDirty();
}

void LineRenderer::OnPopulateMesh(VertexHelper& vh) {
    // The triangle indices below count from 0, so the helper must be empty.
    vh.Clear();
    std::vector<Vector3> points = positions_;
    if (points.size() < 2) return;
    // Closes the copy only; positions_ keeps the caller's points.
    if (loop_) points.push_back(points.front());
    const std::size_t n = points.size();
    std::vector<float> along(n, 0);
    for (std::size_t i = 1; i < n; ++i) along[i] = along[i - 1] + (Flat(points[i]) - Flat(points[i - 1])).magnitude();
    const float total = along.back();
    for (std::size_t i = 0; i < n; ++i) {
        Vector2 before = i > 0 ? Normal(Flat(points[i - 1]), Flat(points[i])) : Vector2{};
        Vector2 after = i + 1 < n ? Normal(Flat(points[i]), Flat(points[i + 1])) : Vector2{};
        // A closed line bends at its seam like anywhere else.
        if (loop_ && i == 0) before = Normal(Flat(points[n - 2]), Flat(points[0]));
        // The last point repeats the first, so the segment leaving it is the first one.
        if (loop_ && i + 1 == n) after = Normal(Flat(points[0]), Flat(points[1]));
        // If all points coincide the length is 0, and the start width and colour apply throughout.
        const float t = total > 0 ? along[i] / total : 0;
        // Half the width goes to each side: from 4 to 8, the midpoint is 6 wide and its offset 3.
        const Vector2 offset = Miter(before, after) * ((startWidth_ + (endWidth_ - startWidth_) * t) / 2);
        const Color c = Color::LerpUnclamped(startColor_, endColor_, t) * color();
        const Vector3 p = points[i];
        vh.AddVert({p.x + offset.x, p.y + offset.y, p.z}, c, {t, 0});
        vh.AddVert({p.x - offset.x, p.y - offset.y, p.z}, c, {t, 1});
        if (i == 0) continue;
        // First vertex of the previous point's pair: for i = 1 the triangles are 0, 2, 3 and 3, 1,
        // 0.
        const int a = static_cast<int>(2 * i - 2);
        vh.AddTriangle(a, a + 2, a + 3);
        vh.AddTriangle(a + 3, a + 1, a);
    }
}

}  // namespace engine
