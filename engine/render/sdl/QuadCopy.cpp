#include "engine/render/sdl/QuadCopy.h"

#include "engine/render/sdl/SdlConvert.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Two triangles over four corners that meet along a diagonal: a rectangle
// when the corners line up with the axes.
bool IsQuad(const DrawCommand& cmd) {
    if (cmd.vertices.size() != 4 || cmd.indices.size() != 6) return false;
    int uses[4] = {0, 0, 0, 0};
    for (std::uint32_t i : cmd.indices) {
        if (i >= 4) return false;
        ++uses[i];
    }
    const auto& ix = cmd.indices;
    for (int t = 0; t < 6; t += 3)
        if (ix[t] == ix[t + 1] || ix[t + 1] == ix[t + 2] || ix[t] == ix[t + 2]) return false;
    int shared[2], n = 0;
    for (int v = 0; v < 4; ++v) {
        if (uses[v] == 0 || uses[v] > 2) return false;
        if (uses[v] == 2) shared[n++] = v;
    }
    if (n != 2) return false;
    const Vector2 a = cmd.vertices[std::size_t(shared[0])].position;
    const Vector2 b = cmd.vertices[std::size_t(shared[1])].position;
    return a.x != b.x && a.y != b.y;
}

struct Box {
    float x0, y0, x1, y1;
    float u[2], v[2];  // texture coordinates at the left/right and top/bottom edges
};

// The rectangle, when every corner sits on it with one colour, u following
// x alone and v following y alone.
bool AxisAligned(const DrawCommand& cmd, Box& box) {
    const auto& vs = cmd.vertices;
    box = {vs[0].position.x, vs[0].position.y, vs[0].position.x, vs[0].position.y, {NAN, NAN}, {NAN, NAN}};
    for (const DrawVertex& d : vs) {
        if (!(d.color == vs[0].color)) return false;
        box.x0 = std::min(box.x0, d.position.x), box.x1 = std::max(box.x1, d.position.x);
        box.y0 = std::min(box.y0, d.position.y), box.y1 = std::max(box.y1, d.position.y);
    }
    for (const DrawVertex& d : vs) {
        const bool left = d.position.x == box.x0, top = d.position.y == box.y0;
        if ((!left && d.position.x != box.x1) || (!top && d.position.y != box.y1)) return false;
        float& u = box.u[left ? 0 : 1];
        float& v = box.v[top ? 0 : 1];
        if ((!std::isnan(u) && u != d.uv.x) || (!std::isnan(v) && v != d.uv.y)) return false;
        u = d.uv.x, v = d.uv.y;
    }
    return true;
}

// The source pixels, when the texture coordinates fall on whole pixels.
bool SourceRect(const Box& box, const Texture& t, SDL_Rect& src) {
    const float tw = float(t.width), th = float(t.height);
    const float u0 = std::min(box.u[0], box.u[1]) * tw, u1 = std::max(box.u[0], box.u[1]) * tw;
    const float v0 = std::min(box.v[0], box.v[1]) * th, v1 = std::max(box.v[0], box.v[1]) * th;
    auto whole = [](float f) { return std::abs(f - std::round(f)) < 0.01f; };
    if (!whole(u0) || !whole(u1) || !whole(v0) || !whole(v1)) return false;
    if (u0 < 0 || v0 < 0 || u1 > tw || v1 > th || u1 <= u0 || v1 <= v0) return false;
    src = {int(std::lround(u0)), int(std::lround(v0)), int(std::lround(u1 - u0)), int(std::lround(v1 - v0))};
    return true;
}

}  // namespace

bool DrawQuadAsCopy(SDL_Renderer* renderer, const DrawCommand& cmd, SDL_Texture* tex, float scaleX, float scaleY) {
    Box box;
    if (!IsQuad(cmd) || !AxisAligned(cmd, box)) return false;
    SDL_Rect src;
    if (tex && !SourceRect(box, *cmd.texture, src)) return false;  // sub-pixel or repeating: triangles
    const SDL_Color c = sdl::ToSdl(cmd.vertices[0].color);
    if (c.a == 0) return true;
    const SDL_FRect dst{box.x0 * scaleX, box.y0 * scaleY, (box.x1 - box.x0) * scaleX, (box.y1 - box.y0) * scaleY};
    if (!tex) {
        SDL_SetRenderDrawBlendMode(renderer, sdl::ToSdl(cmd.blend));
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer, &dst);
        return true;
    }
    const int flip = (box.u[0] > box.u[1] ? SDL_FLIP_HORIZONTAL : 0) | (box.v[0] > box.v[1] ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureBlendMode(tex, sdl::ToSdl(cmd.blend));
    SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(tex, c.a);
    SDL_RenderCopyExF(renderer, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    return true;
}

}  // namespace engine
