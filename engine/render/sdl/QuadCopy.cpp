/*
 * Recognises mesh quads that are really plain rectangles, so that they can be drawn as copies or
 * fills. QuadCount checks the index pattern of the whole mesh, and has to accept it before
 * ReadQuad is called with a quad below that count. ReadQuad then orders one quad's corners, by
 * texture coordinates or, without a texture, by position, tests that they form a rectangle, and
 * splits its placement into edges, mirroring and a turn. Whatever does not fit gives nothing
 * instead of an approximation.
 */
#include "engine/render/sdl/QuadCopy.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kCornerTolerance = 0.02f;  // pixels: transforms leave float noise
constexpr double kSnapDegrees = 0.01;      // turns this close to a quarter are that quarter

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Two triangles over the four corners of quad q, meeting along a diagonal.
bool IsQuad(const DrawCommand& cmd, std::size_t q) {
    // Quad 1 must use vertices 4 to 7 in indices 6 to 11, and none of another quad's.
    const std::uint32_t base = std::uint32_t(q * 4);
    const std::uint32_t* ix = cmd.indices.data() + q * 6;
    int uses[4] = {0, 0, 0, 0};
    for (int k = 0; k < 6; ++k) {
        if (ix[k] < base || ix[k] >= base + 4) return false;
        ++uses[ix[k] - base];
    }
    for (int t = 0; t < 6; t += 3)
        if (ix[t] == ix[t + 1] || ix[t + 1] == ix[t + 2] || ix[t] == ix[t + 2]) return false;
    int shared[2], lone[2], ns = 0, nl = 0;
    for (int v = 0; v < 4; ++v) {
        if (uses[v] == 0 || uses[v] > 2) return false;
        if (uses[v] == 2) shared[ns++] = v;
        else lone[nl++] = v;
    }
    if (ns != 2) return false;
    const auto at = [&](int v) { return cmd.vertices[base + std::uint32_t(v)].position; };
    // A diagonal: the other two corners lie on either side of it.
    const Vector2 a = at(shared[0]), d = at(shared[1]) - a;
    // Opposite signs mean opposite sides. A corner on the diagonal itself gives 0 and is refused,
    // as that triangle has no area.
    return Cross(d, at(lone[0]) - a) * Cross(d, at(lone[1]) - a) < 0;
}

// The source pixels, when the texture coordinates fall on whole pixels.
bool SourceRect(float u0, float u1, float v0, float v1, const Texture& t, picture_ops::PixelRect& from) {
    const float tw = float(t.width), th = float(t.height);
    u0 *= tw, u1 *= tw, v0 *= th, v1 *= th;
    auto whole = [](float f) { return std::abs(f - std::round(f)) < 0.01f; };
    if (!whole(u0) || !whole(u1) || !whole(v0) || !whole(v1)) return false;
    // Coordinates outside the picture would mean repeating it, which one copy cannot do.
    if (u0 < -0.01f || v0 < -0.01f || u1 > tw + 0.01f || v1 > th + 0.01f) return false;
    from = {int(std::lround(u0)), int(std::lround(v0)), int(std::lround(u1 - u0)), int(std::lround(v1 - v0))};
    return from.width > 0 && from.height > 0;
}

// Brings an angle into 0 up to 360: -90 becomes 270, 89.995 becomes 90, and 359.995 snaps to 360
// and so comes back as 0. Callers can then compare with 0 and 180 exactly.
double Snapped(double degrees) {
    double d = std::fmod(degrees, 360.0);
    if (d < 0) d += 360.0;
    const double quarter = std::round(d / 90.0) * 90.0;
    if (std::abs(d - quarter) < kSnapDegrees) d = quarter;
    return d >= 360.0 ? d - 360.0 : d;
}

}  // namespace

std::size_t QuadCount(const DrawCommand& mesh) {
    const std::size_t n = mesh.vertices.size() / 4;
    if (n == 0 || mesh.vertices.size() != n * 4 || mesh.indices.size() != n * 6) return 0;
    for (std::size_t q = 0; q < n; ++q)
        if (!IsQuad(mesh, q)) return 0;
    return n;
}

namespace {

// The corners by the picture's corner they show: (u0, v0), (u1, v0), (u0, v1), (u1, v1).
bool CornersByPicture(const DrawVertex* vs, float scaleX, float scaleY, Vector2 corner[4], float u[2], float v[2]) {
    u[0] = u[1] = vs[0].uv.x, v[0] = v[1] = vs[0].uv.y;
    for (int k = 0; k < 4; ++k) {
        u[0] = std::min(u[0], vs[k].uv.x), u[1] = std::max(u[1], vs[k].uv.x);
        v[0] = std::min(v[0], vs[k].uv.y), v[1] = std::max(v[1], vs[k].uv.y);
    }
    int seen = 0;
    for (int k = 0; k < 4; ++k) {
        // Exact comparison works here, since the limits were copied from these same values.
        const bool uLow = vs[k].uv.x == u[0], uHigh = vs[k].uv.x == u[1];
        const bool vLow = vs[k].uv.y == v[0], vHigh = vs[k].uv.y == v[1];
        if ((!uLow && !uHigh) || (!vLow && !vHigh)) return false;
        // Bit 0 is the right side, bit 1 the bottom. Two vertices on one picture corner are
        // refused, which also rules out a quad whose coordinates have no width or height.
        const int c = (uLow ? 0 : 1) + (vLow ? 0 : 2);
        if (seen & (1 << c)) return false;
        seen |= 1 << c;
        corner[c] = {vs[k].position.x * scaleX, vs[k].position.y * scaleY};
    }
    return true;
}

// Without a picture: the first corner, the one across from it (farthest),
// and the other two, the one more across than down first.
void CornersByPlace(const DrawVertex* vs, float scaleX, float scaleY, Vector2 corner[4]) {
    Vector2 p[4];
    for (int k = 0; k < 4; ++k) p[k] = {vs[k].position.x * scaleX, vs[k].position.y * scaleY};
    int across = 1;
    for (int k = 2; k < 4; ++k)
        if (Vector2::Distance(p[0], p[k]) > Vector2::Distance(p[0], p[across])) across = k;
    int side[2], n = 0;
    for (int k = 1; k < 4; ++k)
        if (k != across) side[n++] = k;
    const Vector2 a = p[side[0]] - p[0], b = p[side[1]] - p[0];
    // Compares the slopes |a.y / a.x| and |b.y / b.x| multiplied out, so an upright edge divides
    // by nothing. Edges (0, 10) and (20, 0) give 200 > 0 and are swapped.
    if (std::abs(a.y) * std::abs(b.x) > std::abs(a.x) * std::abs(b.y)) std::swap(side[0], side[1]);
    corner[0] = p[0], corner[1] = p[side[0]], corner[2] = p[side[1]], corner[3] = p[across];
}

}  // namespace

std::optional<QuadCopy> ReadQuad(const DrawCommand& mesh, std::size_t q, float scaleX, float scaleY) {
    const DrawVertex* vs = mesh.vertices.data() + q * 4;
    QuadCopy out;
    out.color = vs[0].color;
    for (int k = 1; k < 4; ++k)
        if (!(vs[k].color == out.color)) return std::nullopt;
    Vector2 corner[4];
    if (mesh.texture) {
        float u[2], v[2];
        if (!CornersByPicture(vs, scaleX, scaleY, corner, u, v)) return std::nullopt;
        if (!SourceRect(u[0], u[1], v[0], v[1], *mesh.texture, out.from)) return std::nullopt;
    } else {
        CornersByPlace(vs, scaleX, scaleY, corner);
    }
    const Vector2 a = corner[0], eu = corner[1] - a, ev = corner[2] - a;
    // In a parallelogram the last corner follows from the others: (0, 0), (10, 0) and (0, 5) call
    // for (10, 5).
    const Vector2 off = corner[3] - (corner[1] + corner[2] - a);
    if (std::abs(off.x) > kCornerTolerance || std::abs(off.y) > kCornerTolerance) return std::nullopt;
    const float lu = eu.magnitude(), lv = ev.magnitude();
    // The dot product over both lengths is the cosine between the edges, so 1e-3 allows about 0.06
    // degrees off a right angle. Edges without length are refused first.
    if (!(lu > 0 && lv > 0) || std::abs(Vector2::Dot(eu, ev)) > 1e-3f * lu * lv) return std::nullopt;

    // With y down, a picture seen the right way round has its v edge clockwise from its u edge, a
    // positive cross product. For a mirrored one the u edge is reversed below, so the angle is the
    // turn left over after flipX.
    const bool mirrored = Cross(eu, ev) < 0;
    const double angle = Snapped(std::atan2(mirrored ? -eu.y : eu.y, mirrored ? -eu.x : eu.x) * 180.0 / std::numbers::pi);
    out.flipX = mirrored;
    if (angle == 0 || angle == 180) {
        // Half a turn is the picture mirrored both ways.
        out.flipX = angle == 180 ? !mirrored : mirrored;
        // A picture upside down only, with edges (10, 0) and (0, -5), counts as mirrored and
        // turned by 180: flipX comes out false and flipY true.
        out.flipY = angle == 180;
        out.x0 = out.x1 = a.x, out.y0 = out.y1 = a.y;
        for (const Vector2& p : corner) {
            out.x0 = std::min(out.x0, p.x), out.x1 = std::max(out.x1, p.x);
            out.y0 = std::min(out.y0, p.y), out.y1 = std::max(out.y1, p.y);
        }
        return out;
    }
    // Quarter turns come here too. The edges are those before the turn: 20 by 10 pixels turned 90
    // degrees about (50, 50) is kept as x 40 to 60, y 45 to 55.
    out.upright = false;
    out.angle = angle;
    const Vector2 centre = (corner[0] + corner[3]) * 0.5f;
    out.x0 = centre.x - lu * 0.5f, out.x1 = centre.x + lu * 0.5f;
    out.y0 = centre.y - lv * 0.5f, out.y1 = centre.y + lv * 0.5f;
    return out;
}

}  // namespace engine
