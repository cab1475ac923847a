#include "engine/ui/canvas/HoleMesh.h"

#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::hole_mesh {
namespace {

using Polygon = std::vector<Vector2>;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

Polygon Corners(Rect r) { return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}}; }

// A line the circle's shade is cut along. Where two lines cross is worked out
// from the two lines alone, never from the polygon being cut, so wedges that
// share a ray get bit-identical points there (a renderer that snaps vertices
// would otherwise draw a seam of double shade or a crack).
struct Line {
    enum class Kind { SideX, SideY, Ray, Chord };
    Kind kind;
    float value = 0;        // SideX: x; SideY: y
    std::size_t index = 0;  // Ray: the ray; Chord: the polygon's side from that ray's corner to the next
};

struct Corner {
    Vector2 p;
    Line edge;  // the line the polygon's edge from here to the next corner lies on
};

struct CircleCut {
    Vector2 c;
    std::vector<Vector2> dirs;    // unit directions of the rays
    std::vector<Vector2> points;  // the polygon's corners, one on each ray

    float Side(const Line& l, Vector2 p) const {
        if (l.kind == Line::Kind::Ray) return Cross(dirs[l.index], p - c);
        Vector2 a = points[l.index], b = points[(l.index + 1) % points.size()];
        return Cross(b - a, p - a);
    }
    // Where the cutting line (a ray or a chord) meets the line of an edge.
    Vector2 Meet(const Line& cut, const Line& edge) const {
        if (cut.kind == Line::Kind::Ray) {
            if (edge.kind == Line::Kind::Ray) return c;
            Vector2 d = dirs[cut.index];
            if (edge.kind == Line::Kind::SideX) return {edge.value, c.y + (edge.value - c.x) * (d.y / d.x)};
            return {c.x + (edge.value - c.y) * (d.x / d.y), edge.value};
        }
        if (edge.kind == Line::Kind::Ray) return points[edge.index];
        Vector2 a = points[cut.index], b = points[(cut.index + 1) % points.size()];
        if (edge.kind == Line::Kind::SideX) return a + (b - a) * ((edge.value - a.x) / (b.x - a.x));
        return a + (b - a) * ((edge.value - a.y) / (b.y - a.y));
    }
    // Keeps the part of a convex polygon where Side(cut) has the sign asked for.
    std::vector<Corner> Clip(const std::vector<Corner>& poly, const Line& cut, float sign) const {
        std::vector<Corner> out;
        for (std::size_t i = 0; i < poly.size(); ++i) {
            const Corner& a = poly[i];
            const Corner& b = poly[(i + 1) % poly.size()];
            float sa = sign * Side(cut, a.p), sb = sign * Side(cut, b.p);
            if (sa > 0) {
                out.push_back(a);
                if (sb < 0) out.push_back({Meet(cut, a.edge), cut});
            } else if (sa == 0) {
                out.push_back({a.p, sb < 0 ? cut : a.edge});  // on the cut: the polygon goes on along it
            } else if (sb > 0) {
                out.push_back({Meet(cut, a.edge), a.edge});
            }
        }
        return out;
    }
};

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
    if (!(width > 0 && height > 0) || !(x0 < x1 && y0 < y1)) {
        paint.Fill(l);
        return;
    }
    paint.Fill(Rect::MinMaxRect(l.xMin(), l.yMin(), l.xMax(), y0));
    paint.Fill(Rect::MinMaxRect(l.xMin(), y1, l.xMax(), l.yMax()));
    paint.Fill(Rect::MinMaxRect(l.xMin(), y0, x0, y1));
    paint.Fill(Rect::MinMaxRect(x1, y0, l.xMax(), y1));
}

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
    auto n = static_cast<std::size_t>(CircleSegments(radius));
    float step = 2 * Mathf::PI / static_cast<float>(n);
    float outer = radius / std::cos(step * 0.5f);
    CircleCut cut{c, {}, {}};
    for (std::size_t i = 0; i < n; ++i) {
        float a = step * static_cast<float>(i);
        cut.dirs.push_back({std::cos(a), std::sin(a)});
        cut.points.push_back(c + cut.dirs.back() * outer);
    }
    const Rect l = paint.layer;
    using K = Line::Kind;
    const std::vector<Corner> layer = {{{l.xMin(), l.yMin()}, {K::SideY, l.yMin()}},
                                       {{l.xMax(), l.yMin()}, {K::SideX, l.xMax()}},
                                       {{l.xMax(), l.yMax()}, {K::SideY, l.yMax()}},
                                       {{l.xMin(), l.yMax()}, {K::SideX, l.xMin()}}};
    Polygon poly;
    for (std::size_t i = 0; i < n; ++i) {
        std::vector<Corner> part = cut.Clip(layer, {K::Ray, 0, i}, 1);
        part = cut.Clip(part, {K::Ray, 0, (i + 1) % n}, -1);
        part = cut.Clip(part, {K::Chord, 0, i}, -1);
        poly.clear();
        for (const Corner& k : part)
            if (poly.empty() || !(k.p == poly.back())) poly.push_back(k.p);
        if (poly.size() > 1 && poly.front() == poly.back()) poly.pop_back();
        paint.Fill(poly);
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
