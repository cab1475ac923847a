/*
 * Builds a ripple, a soft disc with up to six fading rings, as one coloured triangle mesh and adds
 * it to a draw list inside a clip. Append reads radius, point and colour from the material,
 * derives the disc and ring sizes from a tenth of the radius, and has Disc or Fill and then Band
 * write into a local command. Its vertices get picture coordinates if asked for, and its buffers
 * then move into the list's command.
 */
#include "engine/ui/canvas/WaveMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::wave_mesh {
namespace {

constexpr float kDiscAlpha = 0.22f;  // the disc around the point
constexpr float kRingAlpha = 0.5f;   // the first ring's crest
constexpr float kDiscShare = 0.7f;   // the disc's radius, in ring spacings
constexpr float kHalfWidth = 0.22f;  // a ring's half width, in ring spacings

// Sides of a circle of this radius: a side of about six pixels.
int Segments(float radius) {
    // The clamp keeps small circles round and bounds the vertex count of large ones: radius 50
    // gives ceil(52.4) = 53 sides, radius 10 gets 24 instead of 11.
    return std::clamp(static_cast<int>(std::ceil(2 * std::numbers::pi_v<float> * radius / 6)), 24, 256);
}

Vector2 On(Vector2 c, float r, int i, int n) {
    const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
    return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

std::uint32_t Add(DrawCommand& cmd, Vector2 p, Color c) {
    cmd.vertices.push_back({p, c, {}});
    return static_cast<std::uint32_t>(cmd.vertices.size() - 1);
}

void Disc(DrawCommand& cmd, Vector2 c, float r, Color colour) {
    const int n = Segments(r);
    const std::uint32_t centre = Add(cmd, c, colour);
    for (int i = 0; i < n; ++i) Add(cmd, On(c, r, i, n), colour);
    // The modulo closes the fan: with n = 24 the last triangle joins rim vertex 23 back to rim
    // vertex 0.
    for (int i = 0; i < n; ++i)
        for (std::uint32_t v : {centre, centre + 1 + std::uint32_t(i), centre + 1 + std::uint32_t((i + 1) % n)})
            cmd.indices.push_back(v);
}

// A band between two radii, its colour blended from the inner edge to the outer.
void Band(DrawCommand& cmd, Vector2 c, float r0, Color inner, float r1, Color outer) {
    // Both edges take the outer radius's side count, so vertices alternate inner, outer and each
    // step between neighbouring pairs is one quad.
    const int n = Segments(r1);
    const auto first = static_cast<std::uint32_t>(cmd.vertices.size());
    for (int i = 0; i < n; ++i) {
        Add(cmd, On(c, r0, i, n), inner);
        Add(cmd, On(c, r1, i, n), outer);
    }
    for (int i = 0; i < n; ++i) {
        const std::uint32_t a = first + 2 * std::uint32_t(i), b = first + 2 * std::uint32_t((i + 1) % n);
        for (std::uint32_t v : {a, a + 1, b + 1, a, b + 1, b}) cmd.indices.push_back(v);
    }
}

void Fill(DrawCommand& cmd, Rect r, Color colour) {
    const std::uint32_t a = Add(cmd, {r.xMin(), r.yMin()}, colour);
    Add(cmd, {r.xMax(), r.yMin()}, colour);
    Add(cmd, {r.xMax(), r.yMax()}, colour);
    Add(cmd, {r.xMin(), r.yMax()}, colour);
    for (std::uint32_t v : {a, a + 1, a + 2, a, a + 2, a + 3}) cmd.indices.push_back(v);
}

float FarthestCorner(Vector2 c, Rect r) {
    const float dx = std::max(std::fabs(r.xMin() - c.x), std::fabs(r.xMax() - c.x));
    const float dy = std::max(std::fabs(r.yMin() - c.y), std::fabs(r.yMax() - c.y));
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

void Append(DrawList& list, const Material& material, Rect bounds, float alpha, const std::string& source,
            TexturePtr picture, const PictureUv& uv) {
    const float radius = material.GetFloat(kRadius);
    const auto point = material.GetVector(kPoint);
    const auto colour = material.HasProperty(kColor) ? material.GetVector(kColor) : std::array<float, 4>{1, 1, 1, 1};
    const float a = colour[3] * alpha;
    // The negated comparisons also turn away a NaN radius or alpha.
    if (!(radius > 0) || !std::isfinite(radius) || !(a > 0) || bounds.width <= 0 || bounds.height <= 0) return;
    const Vector2 c{point[0], point[1]};
    // Radius 100 gives spacing 10 and half 2.2, so the first ring runs from 7.8 to 12.2 with its
    // crest at 10.
    const float spacing = radius / 10, half = spacing * kHalfWidth, reach = FarthestCorner(c, bounds);
    auto tint = [&](float share) { return Color{colour[0], colour[1], colour[2], a * share}; };
    // Keeps the ring's own RGB at zero alpha, so blending across a band changes only the alpha.
    const Color clear = tint(0);

    DrawCommand cmd;
    const float disc = spacing * kDiscShare;
    if (disc >= reach) Fill(cmd, bounds, tint(kDiscAlpha));
    else Disc(cmd, c, disc, tint(kDiscAlpha));
    for (int k = 1; k <= kRings; ++k) {
        const float r = spacing * static_cast<float>(k);
        // Once a ring's inner edge passes the farthest corner, this ring and the larger ones lie
        // wholly outside the bounds.
        if (r - half >= reach) break;
        // Crests fall in equal steps, from 0.5 on ring 1 to about 0.083 on ring 6.
        const Color crest = tint(kRingAlpha * (1 - static_cast<float>(k - 1) / kRings));
        Band(cmd, c, r - half, clear, r, crest);
        Band(cmd, c, r, crest, r + half, clear);
    }
    if (picture && uv)
        for (DrawVertex& v : cmd.vertices) v.uv = uv(v.position);
    list.PushClip(bounds, source);
    DrawCommand& out = list.Add(DrawCommand::Kind::Mesh);
    out.vertices = std::move(cmd.vertices);
    out.indices = std::move(cmd.indices);
    // Without a uv function the vertices keep their default coordinates, so the picture is not
    // attached.
    if (uv) out.texture = std::move(picture);
    out.source = source;
    list.PopClip();
}

}  // namespace engine::wave_mesh
