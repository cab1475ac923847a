/*
 * Covers a layer with coloured triangles everywhere except inside a hole. AddShade picks a routine
 * by the hole's shape; the rectangle and circle routines cut the layer into convex pieces and hand
 * them to Painter. Painter fans each piece into triangles and takes its UVs from the position
 * within the whole layer, so a texture runs on unbroken from piece to piece.
 */
#include "engine/ui/HoleMesh.h"

#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::hole_mesh {
namespace {

using Polygon = std::vector<Vector2>;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

Polygon Corners(Rect r) { return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}}; }

// The part of a convex polygon left of the line from `from` to `to`.
Polygon ClipLeftOf(const Polygon& poly, Vector2 from, Vector2 to) {
    Polygon out;
    Vector2 d = to - from;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        Vector2 a = poly[i], b = poly[(i + 1) % poly.size()];
        float sa = Cross(d, a - from), sb = Cross(d, b - from);
        if (sa >= 0) out.push_back(a);
        // Adds the crossing point only when the ends lie strictly on opposite sides: sa = 3 and sb
        // = -1 put it 3/4 of the way to b. A corner exactly on the line was kept above and must
        // not be added twice.
        if ((sa > 0 && sb < 0) || (sa < 0 && sb > 0)) out.push_back(a + (b - a) * (sa / (sa - sb)));
    }
    return out;
}

struct Painter {
    VertexHelper& vh;
    Rect layer;
    image_mesh::UvRect uv;
    Color color;

    Vector2 UvAt(Vector2 p) const {
        float tx = layer.width != 0 ? (p.x - layer.x) / layer.width : 0;
        float ty = layer.height != 0 ? (p.y - layer.y) / layer.height : 0;
        return {uv.u0 + (uv.u1 - uv.u0) * tx, uv.v0 + (uv.v1 - uv.v0) * ty};
    }
    // A counter-clockwise convex polygon as a fan, wound like the engine's quads.
    void Fill(const Polygon& poly) const {
        if (poly.size() < 3) return;
        int start = vh.currentVertCount();
        for (Vector2 p : poly) vh.AddVert({p.x, p.y, 0}, color, UvAt(p));
        // Swapping the last two indices reverses the winding: four corners give (0, 2, 1) and (0,
        // 3, 2).
        for (int k = 1; k + 1 < static_cast<int>(poly.size()); ++k) vh.AddTriangle(start, start + k + 1, start + k);
    }
    void Fill(Rect r) const {
        if (r.width > 0 && r.height > 0) Fill(Corners(r));
    }
};

void RectangleShade(const Painter& paint, Vector2 center, float width, float height) {
    Rect l = paint.layer;
    float x0 = std::max(l.xMin(), center.x - width * 0.5f), x1 = std::min(l.xMax(), center.x + width * 0.5f);
    float y0 = std::max(l.yMin(), center.y - height * 0.5f), y1 = std::min(l.yMax(), center.y + height * 0.5f);
    // A hole without area, or one wholly outside the layer, leaves the layer fully shaded. Written
    // as negations so NaN sizes end here too.
    if (!(width > 0 && height > 0) || !(x0 < x1 && y0 < y1)) {
        paint.Fill(l);
        return;
    }
    // Two strips over the full width, then the left and right pieces between them, so nothing
    // overlaps and blends twice. Where the hole reaches the layer's edge, the strip has no size
    // and Fill drops it.
    paint.Fill(Rect::MinMaxRect(l.xMin(), l.yMin(), l.xMax(), y0));
    paint.Fill(Rect::MinMaxRect(l.xMin(), y1, l.xMax(), l.yMax()));
    paint.Fill(Rect::MinMaxRect(l.xMin(), y0, x0, y1));
    paint.Fill(Rect::MinMaxRect(x1, y0, l.xMax(), y1));
}

// A disc is convex, so holding all four corners means holding the whole rectangle.
bool CircleCovers(Rect r, Vector2 c, float radius) {
    for (Vector2 corner : Corners(r))
        if ((corner - c).sqrMagnitude() > radius * radius) return false;
    return true;
}

// Each side of the polygon owns the wedge from the centre through its ends;
// within the wedge the shade is what lies beyond that side.
void CircleShade(const Painter& paint, Vector2 c, float radius) {
    if (!(radius > 0)) {
        paint.Fill(paint.layer);
        return;
    }
    if (CircleCovers(paint.layer, c, radius)) return;
    int n = CircleSegments(radius);
    float step = 2 * Mathf::PI / static_cast<float>(n);
    // Pushes the corners out until the sides touch the circle at their midpoints, so the shade
    // stays outside the radius. With 24 sides the corners lie at about 1.009 * radius.
    float outer = radius / std::cos(step * 0.5f);
    auto corner = [&](int i) {
        float a = step * static_cast<float>(i);
        return c + Vector2{std::cos(a), std::sin(a)} * outer;
    };
    const Polygon layer = Corners(paint.layer);
    for (int i = 0; i < n; ++i) {
        Vector2 p0 = corner(i), p1 = corner(i + 1);
        Polygon part = ClipLeftOf(layer, c, p0);
        part = ClipLeftOf(part, p1, c);
        part = ClipLeftOf(part, p1, p0);
        paint.Fill(part);
    }
}

}  // namespace

int CircleSegments(float radius) {
    // A corner stands out radius * (1 / cos(pi / n) - 1), about radius * pi^2 / (2 n^2).
    float n = Mathf::PI * std::sqrt(std::max(radius, 0.0f));
    return std::clamp(static_cast<int>(std::ceil(n)), 24, 256);
}

void AddShade(VertexHelper& vh, Rect layer, const MaterialHole& hole, image_mesh::UvRect uv, Color color) {
    Painter paint{vh, layer, uv, color};
    switch (hole.shape) {
        case HoleShape::None: paint.Fill(layer); break;
        case HoleShape::Rectangle: RectangleShade(paint, hole.center, hole.width, hole.height); break;
        case HoleShape::Circle: CircleShade(paint, hole.center, hole.radius); break;
    }
}

}  // namespace engine::hole_mesh
