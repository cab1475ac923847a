/*
 * Appends image geometry to a VertexHelper from a rectangle in local units and matching texture
 * coordinates, keeping nothing between calls. Nine-slicing cuts the rectangle into up to nine
 * pieces and passes each to the tiler, which emits one quad per tile. Straight fills shrink the
 * rectangle to a single quad, while radial fills build their own triangle fan. Texture v runs
 * downward as y runs upward, so the bottom edge carries the larger v.
 */
#include "engine/ui/canvas/ImageMesh.h"

#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::image_mesh {
namespace {

// The limit holds for one AddTiled call, so a nine-slice can reach it separately in each tiled
// piece.
constexpr int kMaxTiles = 4096;

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

Vector2 UvAt(Rect pos, UvRect uv, float x, float y) {
    float tx = pos.width != 0 ? (x - pos.x) / pos.width : 0;
    float ty = pos.height != 0 ? (y - pos.y) / pos.height : 0;
    return {Lerp(uv.u0, uv.u1, tx), Lerp(uv.v0, uv.v1, ty)};
}

// Where a ray from the centre at `deg` leaves the square [-1, 1]^2.
Vector2 SquareEdge(float deg) {
    float a = deg * Mathf::Deg2Rad;
    float c = std::cos(a), s = std::sin(a);
    // Dividing by the larger part puts that coordinate on ±1: 0 degrees gives (1, 0), 45 degrees
    // the corner (1, 1). The divisor is at least about 0.7, so it cannot be zero.
    float m = std::max(std::fabs(c), std::fabs(s));
    return {c / m, s / m};
}

}  // namespace

// The sprite's rectangle is in texture pixels counted from the bottom, hence the 1 - y. In a
// texture 256 high, y from 64 to 128 gives v0 = 0.75 and v1 = 0.5. Without a usable texture the
// full default range is returned.
UvRect OuterUv(const Sprite& s) {
    if (!s.texture || s.texture->width <= 0 || s.texture->height <= 0) return {};
    float tw = static_cast<float>(s.texture->width), th = static_cast<float>(s.texture->height);
    return {s.rect.xMin() / tw, 1 - s.rect.yMin() / th, s.rect.xMax() / tw, 1 - s.rect.yMax() / th};
}

UvRect InnerUv(const Sprite& s) {
    UvRect o = OuterUv(s);
    if (!s.texture || s.texture->width <= 0 || s.texture->height <= 0) {
        // With no texture the outer range is the whole 0..1, so the borders are taken as fractions
        // of the sprite's own size; a size of 0 becomes 1 to avoid dividing by zero.
        float w = s.rect.width > 0 ? s.rect.width : 1, h = s.rect.height > 0 ? s.rect.height : 1;
        return {s.border[0] / w, 1 - s.border[1] / h, 1 - s.border[2] / w, s.border[3] / h};
    }
    float tw = static_cast<float>(s.texture->width), th = static_cast<float>(s.texture->height);
    // Going inward from the bottom lowers v and going inward from the top raises it, hence the
    // opposite signs.
    return {o.u0 + s.border[0] / tw, o.v0 - s.border[1] / th, o.u1 - s.border[2] / tw, o.v1 + s.border[3] / th};
}

// Corners go bottom-left, top-left, top-right, bottom-right, and the texture coordinates must keep
// the same order.
void AddQuad(VertexHelper& vh, Rect p, UvRect uv, Color color) {
    UIVertex q[4] = {{{p.xMin(), p.yMin(), 0}, color, {uv.u0, uv.v0}},
                     {{p.xMin(), p.yMax(), 0}, color, {uv.u0, uv.v1}},
                     {{p.xMax(), p.yMax(), 0}, color, {uv.u1, uv.v1}},
                     {{p.xMax(), p.yMin(), 0}, color, {uv.u1, uv.v0}}};
    vh.AddUIVertexQuad(q);
}

void AddTiled(VertexHelper& vh, Rect pos, UvRect uv, Vector2 tile, Color color) {
    if (pos.width <= 0 || pos.height <= 0) return;
    // A tile size of 0 becomes the full extent, giving one tile and therefore a stretch.
    float tw = tile.x > 0 ? tile.x : pos.width;
    float th = tile.y > 0 ? tile.y : pos.height;
    // A tiny tile over a large area would make a huge mesh; grow the tiles instead.
    auto tiles = [](float size, float step) { return std::max(1.0, std::ceil(double{size} / step - 1e-4)); };
    // The small slack in `tiles` keeps a ratio such as 3.00001 at three tiles instead of adding a
    // sliver. The counts stay doubles until they are limited, since a huge ratio would not fit an
    // int.
    double nx = tiles(pos.width, tw), ny = tiles(pos.height, th);
    if (nx * ny > kMaxTiles) {
        // Both axes grow by the root of the excess: 1000 by 1000 tiles grow 15.625 times and
        // become 64 by 64, exactly 4096.
        double grow = std::sqrt(nx * ny / kMaxTiles);
        tw = static_cast<float>(tw * grow);
        th = static_cast<float>(th * grow);
        nx = tiles(pos.width, tw);
        ny = tiles(pos.height, th);
    }
    // A thin strip has one row: its length takes the whole budget.
    if (nx * ny > kMaxTiles) {
        // Growth cannot take an axis below one tile, so one row of 1,000,000 still has 64,000
        // after it; the longer axis is then cut to 4096 and its tile widened to fit.
        if (nx > ny) nx = std::floor(kMaxTiles / ny), tw = pos.width / static_cast<float>(nx);
        else ny = std::floor(kMaxTiles / nx), th = pos.height / static_cast<float>(ny);
    }
    // Counted, not stepped: far from the origin a small step is lost to rounding.
    int cols = static_cast<int>(nx), rows = static_cast<int>(ny);
    for (int j = 0; j < rows; ++j) {
        float y0 = pos.yMin() + static_cast<float>(j) * th;
        // The last row ends exactly on the edge, so rounding leaves no gap there.
        float y1 = j + 1 == rows ? pos.yMax() : std::min(y0 + th, pos.yMax());
        float fy = (y1 - y0) / th;
        for (int i = 0; i < cols; ++i) {
            float x0 = pos.xMin() + static_cast<float>(i) * tw;
            float x1 = i + 1 == cols ? pos.xMax() : std::min(x0 + tw, pos.xMax());
            float fx = (x1 - x0) / tw;
            // A cut tile shows the matching part of the texture: over a width of 250 with tiles of
            // 100, the third is 50 wide and takes the first half of the u range.
            UvRect cut{uv.u0, uv.v0, Lerp(uv.u0, uv.u1, fx), Lerp(uv.v0, uv.v1, fy)};
            AddQuad(vh, Rect::MinMaxRect(x0, y0, x1, y1), cut, color);
        }
    }
}

void AddNineSlice(VertexHelper& vh, Rect pos, const float border[4], UvRect outer, UvRect inner, Vector2 tile,
                  bool fillCenter, Color color) {
    // Borders wider than the rectangle shrink in proportion instead of overlapping.
    float bl = border[0], bb = border[1], br = border[2], bt = border[3];
    if (bl + br > pos.width && bl + br > 0) {
        // Borders of 30 and 10 in a width of 20 are halved to 15 and 5, which leaves the middle
        // column empty.
        float k = pos.width / (bl + br);
        bl *= k;
        br *= k;
    }
    if (bb + bt > pos.height && bb + bt > 0) {
        float k = pos.height / (bb + bt);
        bb *= k;
        bt *= k;
    }
    const float xs[4] = {pos.xMin(), pos.xMin() + bl, pos.xMax() - br, pos.xMax()};
    const float ys[4] = {pos.yMin(), pos.yMin() + bb, pos.yMax() - bt, pos.yMax()};
    const float us[4] = {outer.u0, inner.u0, inner.u1, outer.u1};
    const float vs[4] = {outer.v0, inner.v0, inner.v1, outer.v1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            Rect r = Rect::MinMaxRect(xs[i], ys[j], xs[i + 1], ys[j + 1]);
            if (r.width <= 0 || r.height <= 0) continue;
            // Tiling applies only along middle spans: the top edge repeats across x but stretches
            // in y, and corners are single quads.
            Vector2 t{i == 1 ? tile.x : 0, j == 1 ? tile.y : 0};
            AddTiled(vh, r, {us[i], vs[j], us[i + 1], vs[j + 1]}, t, color);
        }
}

void AddFilled(VertexHelper& vh, Rect pos, UvRect uv, FillKind kind, int origin, float amount, bool clockwise,
               Color color) {
    amount = Mathf::Clamp01(amount);
    if (amount <= 0 || pos.width <= 0 || pos.height <= 0) return;
    if (kind == FillKind::Horizontal || kind == FillKind::Vertical) {
        Rect r = pos;
        if (kind == FillKind::Horizontal) {
            r.width = pos.width * amount;
            if (origin == 1) r.x = pos.xMax() - r.width;
        } else {
            r.height = pos.height * amount;
            if (origin == 1) r.y = pos.yMax() - r.height;
        }
        // Coordinates are measured against the full rectangle, so the fill uncovers the picture
        // without squeezing it: a quarter from the right shows the last quarter of the u range.
        Vector2 a = UvAt(pos, uv, r.xMin(), r.yMin()), b = UvAt(pos, uv, r.xMax(), r.yMax());
        AddQuad(vh, r, {a.x, a.y, b.x, b.y}, color);
        return;
    }
    // Radial: a fan from the centre along the rectangle's edge, sweeping from
    // the origin side (0 bottom, 1 right, 2 top, 3 left).
    static const float kStart[4] = {-90, 0, 90, 180};
    float a0 = kStart[std::clamp(origin, 0, 3)];
    float dir = clockwise ? -1.0f : 1.0f;
    float total = amount * 360.0f;
    std::vector<float> angles{a0};
    // The first rectangle corner in the sweep's direction. From the bottom (-90) that is -135
    // clockwise and -45 the other way.
    float corner = clockwise ? std::floor((a0 - 45) / 90) * 90 + 45 : std::ceil((a0 - 45) / 90) * 90 + 45;
    // Corners passed on the way become fan points, or a triangle would cut straight across them.
    // Half a turn clockwise from the bottom gives -90, -135, -225, -270. The tolerance avoids a
    // doubled point when the sweep ends on a corner.
    for (; (corner - a0) * dir < total - 1e-3f; corner += dir * 90) angles.push_back(corner);
    angles.push_back(a0 + dir * total);

    Vector2 c = pos.center();
    auto place = [&](Vector2 n) {
        // Angles belong to the square and are then stretched, so 45 degrees meets the rectangle's
        // corner whatever its proportions.
        float x = c.x + n.x * pos.width * 0.5f, y = c.y + n.y * pos.height * 0.5f;
        vh.AddVert({x, y, 0}, color, UvAt(pos, uv, x, y));
    };
    // The helper may already hold vertices, so the fan's indices count from here.
    int centre = vh.currentVertCount();
    place({0, 0});
    for (float deg : angles) place(SquareEdge(deg));
    for (int i = 0; i + 1 < static_cast<int>(angles.size()); ++i)
        vh.AddTriangle(centre, centre + 1 + i, centre + 2 + i);
}

// The spare length is shared out by the pivot: a square sprite in 200 by 100 becomes 100 wide, and
// a pivot of 0.5 moves it right by 50. An empty sprite or rectangle returns `pos` unchanged.
Rect PreserveAspect(Rect pos, Vector2 spriteSize, Vector2 pivot) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || pos.width <= 0 || pos.height <= 0) return pos;
    float spriteRatio = spriteSize.x / spriteSize.y;
    float rectRatio = pos.width / pos.height;
    Rect r = pos;
    if (spriteRatio > rectRatio) {
        r.height = pos.width / spriteRatio;
        r.y += (pos.height - r.height) * pivot.y;
    } else {
        r.width = pos.height * spriteRatio;
        r.x += (pos.width - r.width) * pivot.x;
    }
    return r;
}

}  // namespace engine::image_mesh
