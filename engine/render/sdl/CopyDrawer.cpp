#include "engine/render/sdl/CopyDrawer.h"

#include "engine/render/sdl/ScaledCopyCache.h"
#include "engine/render/sdl/SdlConvert.h"
#include "engine/render/sdl/SdlTextureCache.h"

#include <SDL.h>

#include <cmath>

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
    return {int(std::lround((q.x0 + q.x1 - float(w)) * 0.5f)), int(std::lround((q.y0 + q.y1 - float(h)) * 0.5f)), w, h};
}

SDL_Color Modulated(SDL_Color a, SDL_Color b) {
    auto m = [](Uint8 x, Uint8 y) { return Uint8((int(x) * int(y) + 127) / 255); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

SDL_RendererFlip Flip(const QuadCopy& q) {
    return SDL_RendererFlip((q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0));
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

void CopyDrawer::Draw(const QuadCopy& quad, const DrawCommand& mesh, const UploadedTexture* picture) {
    const SDL_Color tint = sdl::ToSdl(quad.color);
    if (tint.a == 0) return;  // every blend mode leaves the frame as it was
    ++stats_.copies;
    if (!picture) return Fill(quad, tint, mesh.blend);
    if (picture->flat && quad.upright) return Fill(quad, Modulated(picture->colour, tint), mesh.blend);
    Copy(quad, mesh, *picture);
}

void CopyDrawer::Fill(const QuadCopy& q, SDL_Color c, BlendMode blend) {
    if (c.a == 0) return;
    const bool over = c.a == 255 && blend == BlendMode::Alpha;
    SDL_SetRenderDrawBlendMode(renderer_, over ? SDL_BLENDMODE_NONE : sdl::ToSdl(blend));
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    if (wholePixels_) {
        const SDL_Rect r = WholeEdges(q);
        if (r.w > 0 && r.h > 0) SDL_RenderFillRect(renderer_, &r);
        return;
    }
    const SDL_FRect r{q.x0, q.y0, q.width(), q.height()};
    SDL_RenderFillRectF(renderer_, &r);
}

void CopyDrawer::Copy(const QuadCopy& q, const DrawCommand& mesh, const UploadedTexture& picture) {
    const SDL_Color tint = sdl::ToSdl(q.color);
    const UploadedTexture* drawn = &picture;
    const SDL_Rect from{q.from.x, q.from.y, q.from.width, q.from.height};
    const SDL_Rect* source = &from;
    SDL_Rect to{};
    if (wholePixels_) {
        to = q.upright ? WholeEdges(q) : WholeSize(q);
        if (to.w <= 0 || to.h <= 0) return;
        if (to.w != from.w || to.h != from.h) {
            if (const UploadedTexture* copy = scaled_->Find(mesh.texture, mesh.grayscale, q.from, to.w, to.h, frame_)) {
                if (copy->flat && q.upright) return Fill(q, Modulated(copy->colour, tint), mesh.blend);
                drawn = copy, source = nullptr;
                ++stats_.preScaled;
            }
        }
    }
    if (!q.upright) ++stats_.turned;
    // A turned copy's corners are clear: it blends even when the picture is opaque.
    const bool over = q.upright && drawn->opaque && tint.a == 255 && mesh.blend == BlendMode::Alpha;
    SDL_Texture* tex = drawn->sdl;
    SDL_SetTextureBlendMode(tex, over ? SDL_BLENDMODE_NONE : sdl::ToSdl(mesh.blend));
    SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(tex, tint.a);
    const SDL_RendererFlip flip = Flip(q);
    if (wholePixels_ && q.upright && flip == SDL_FLIP_NONE) {
        SDL_RenderCopy(renderer_, tex, source, &to);
    } else if (wholePixels_) {
        SDL_RenderCopyEx(renderer_, tex, source, &to, q.angle, nullptr, flip);
    } else {
        const SDL_FRect exact{q.x0, q.y0, q.width(), q.height()};
        SDL_RenderCopyExF(renderer_, tex, source, &exact, q.angle, nullptr, flip);
    }
}

}  // namespace engine
