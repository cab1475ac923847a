#include "engine/render/sdl/CopyDrawer.h"

#include "engine/render/sdl/ScaledCopyCache.h"
#include "engine/render/sdl/SdlConvert.h"
#include "engine/render/sdl/SdlTextureCache.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Room for pictures copied at their size: the table's at a window's size
// take a fraction of it.
constexpr std::size_t kScaledCopyBudget = 48u << 20;

// Whole pixels as SDL's software renderer takes them for triangles (it cuts
// the fraction off), so copies land where triangles would.
int Whole(float v) { return int(std::floor(v)); }

// Edges to whole pixels, each on its own, so pieces that share an edge share it on screen.
SDL_Rect WholeEdges(const QuadCopy& q) {
    const int x0 = Whole(q.x0), y0 = Whole(q.y0);
    return {x0, y0, Whole(q.x1) - x0, Whole(q.y1) - y0};
}

// A turned rectangle keeps its size in whole pixels, about its centre.
SDL_Rect WholeSize(const QuadCopy& q) {
    const int w = int(std::lround(q.width())), h = int(std::lround(q.height()));
    return {int(std::lround((q.x0 + q.x1 - float(w)) * 0.5f)), int(std::lround((q.y0 + q.y1 - float(h)) * 0.5f)), w,
            h};
}

SDL_Color Modulated(const std::array<std::uint8_t, 4>& p, SDL_Color b) {
    const SDL_Color a{p[0], p[1], p[2], p[3]};
    auto m = [](Uint8 x, Uint8 y) { return Uint8((int(x) * int(y) + 127) / 255); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

SDL_RendererFlip Flip(const QuadCopy& q) {
    return SDL_RendererFlip((q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0));
}

// A band of picture pixels [first, first + count) within `from`, on screen
// (along one axis) in a one-to-one copy: mirrored when flipped.
void Band(int first, int count, int from, int fromSize, int to, bool flipped, int& outFirst, int& outCount) {
    const int a = std::max(first, from), b = std::min(first + count, from + fromSize);
    outCount = std::max(0, b - a);
    outFirst = flipped ? to + (from + fromSize - b) : to + (a - from);
}

}  // namespace

CopyDrawer::CopyDrawer(SDL_Renderer* renderer, SdlTextureCache& uploads) : renderer_(renderer) {
    SDL_RendererInfo info{};
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
        wholePixels_ = true;
        scaled_ = std::make_unique<ScaledCopyCache>(uploads, kScaledCopyBudget);
    }
}

CopyDrawer::~CopyDrawer() = default;

void CopyDrawer::BeginFrame(long frame) {
    frame_ = frame;
    stats_ = {};
}

void CopyDrawer::Sweep() {
    if (scaled_) scaled_->Sweep(frame_);
}

bool CopyDrawer::Prepare(const QuadCopy& quad, const DrawCommand& mesh, const UploadedTexture* picture,
                         Prepared& out) {
    out = {&mesh, quad, sdl::ToSdl(quad.color), picture, {}, {quad.from.x, quad.from.y, quad.from.width, quad.from.height}};
    if (out.colour.a == 0) return false;  // every blend mode leaves the frame as it was
    if (picture && picture->flat && quad.upright) out.colour = Modulated(picture->colour, out.colour), out.picture = nullptr;
    if (out.colour.a == 0) return false;
    if (!wholePixels_) return true;
    out.to = quad.upright ? WholeEdges(quad) : WholeSize(quad);
    if (out.to.w <= 0 || out.to.h <= 0) return false;
    // A render target's pixels change from frame to frame: no copy of them would stay true.
    if (!out.picture || out.oneToOne() || out.picture->target) return true;
    const UploadedTexture* copy = scaled_->Find(mesh.texture, mesh.grayscale, quad.from, out.to.w, out.to.h, frame_);
    if (!copy) return true;  // drawn scaled by SDL until the size has shown it stays
    out.preScaled = true;
    if (copy->flat && quad.upright) {
        out.colour = Modulated(copy->colour, out.colour), out.picture = nullptr;
        return out.colour.a > 0;
    }
    out.picture = copy;
    out.from = {0, 0, out.to.w, out.to.h};
    return true;
}

int CopyDrawer::Covers(const Prepared& p, SDL_Rect out[2]) const {
    if (!wholePixels_ || !p.quad.upright || !p.oneToOne() || p.colour.a != 255 ||
        p.mesh->blend != BlendMode::Alpha)
        return 0;
    if (!p.picture) {
        out[0] = p.to;
        return 1;
    }
    int n = 0;
    const auto& rows = p.picture->opaqueRows;
    const auto& columns = p.picture->opaqueColumns;
    SDL_Rect r{p.to.x, 0, p.to.w, 0};
    Band(rows.y, rows.height, p.from.y, p.from.h, p.to.y, p.quad.flipY, r.y, r.h);
    if (r.h > 0) out[n++] = r;
    SDL_Rect c{0, p.to.y, 0, p.to.h};
    Band(columns.x, columns.width, p.from.x, p.from.w, p.to.x, p.quad.flipX, c.x, c.w);
    if (c.w > 0) out[n++] = c;
    return n;
}

SDL_Rect CopyDrawer::Bounds(const Prepared& p) const {
    if (p.quad.upright) return p.to;
    const double a = p.quad.angle * std::numbers::pi / 180.0, c = std::abs(std::cos(a)), s = std::abs(std::sin(a));
    const double w = p.to.w * c + p.to.h * s, h = p.to.w * s + p.to.h * c;
    const double cx = p.to.x + p.to.w * 0.5, cy = p.to.y + p.to.h * 0.5;
    const int x0 = int(std::floor(cx - w * 0.5)) - 1, y0 = int(std::floor(cy - h * 0.5)) - 1;
    return {x0, y0, int(std::ceil(cx + w * 0.5)) + 1 - x0, int(std::ceil(cy + h * 0.5)) + 1 - y0};
}

void CopyDrawer::Draw(const Prepared& p, const SDL_Rect* part) {
    ++stats_.copies;
    if (p.preScaled) ++stats_.preScaled;
    if (!p.quad.upright) ++stats_.turned;
    if (!p.picture) Fill(p, part);
    else Copy(p, part);
}

void CopyDrawer::Fill(const Prepared& p, const SDL_Rect* part) {
    const SDL_Color c = p.colour;
    const bool over = c.a == 255 && p.mesh->blend == BlendMode::Alpha;
    SDL_SetRenderDrawBlendMode(renderer_, over ? SDL_BLENDMODE_NONE : sdl::ToSdl(p.mesh->blend));
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    if (wholePixels_) {
        SDL_RenderFillRect(renderer_, part ? part : &p.to);
        return;
    }
    const SDL_FRect r{p.quad.x0, p.quad.y0, p.quad.width(), p.quad.height()};
    SDL_RenderFillRectF(renderer_, &r);
}

void CopyDrawer::Copy(const Prepared& p, const SDL_Rect* part) {
    const QuadCopy& q = p.quad;
    const SDL_Color tint = p.colour;
    // A turned copy's corners are clear: it blends even when the picture is opaque.
    const bool over = q.upright && p.picture->opaque && tint.a == 255 && p.mesh->blend == BlendMode::Alpha;
    SDL_Texture* tex = p.picture->sdl;
    SDL_SetTextureBlendMode(tex, over ? SDL_BLENDMODE_NONE : sdl::ToSdl(p.mesh->blend));
    SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(tex, tint.a);
    const SDL_RendererFlip flip = Flip(q);
    if (!wholePixels_) {
        const SDL_FRect exact{q.x0, q.y0, q.width(), q.height()};
        SDL_RenderCopyExF(renderer_, tex, &p.from, &exact, q.angle, nullptr, flip);
        return;
    }
    SDL_Rect from = p.from, to = p.to;
    if (part && q.upright && p.oneToOne()) {
        to = *part;
        from.x += q.flipX ? p.to.x + p.to.w - (to.x + to.w) : to.x - p.to.x;
        from.y += q.flipY ? p.to.y + p.to.h - (to.y + to.h) : to.y - p.to.y;
        from.w = to.w, from.h = to.h;
    }
    if (q.upright && flip == SDL_FLIP_NONE) SDL_RenderCopy(renderer_, tex, &from, &to);
    else SDL_RenderCopyEx(renderer_, tex, &from, &to, q.angle, nullptr, flip);
}

}  // namespace engine
