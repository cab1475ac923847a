/*
 * Turns a draw list into SDL calls, one frame per Render. StartFrame moves the counters on,
 * DrawPasses fills the render textures, BeginFrame plans and clears the output, the planned steps
 * are drawn, and EndFrame sweeps and gathers the stats. Passes and the output share one FramePlan,
 * one scale pair and the vertex buffers, so each plan's steps must be drawn before the next Build.
 * SDL's target, viewport and clip are shared state as well: each stage sets what it needs and does
 * not rely on what the last one left.
 */
#include "engine/render/sdl/SdlRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/sdl/CopyDrawer.h"
#include "engine/render/sdl/FramePlan.h"
#include "engine/render/sdl/GlyphAtlas.h"
#include "engine/render/sdl/GlyphStyle.h"
#include "engine/render/sdl/ScaledCopyCache.h"
#include "engine/render/sdl/SdlConvert.h"
#include "engine/render/sdl/SdlTextureCache.h"
#include "engine/render/sdl/TtfFontLibrary.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace engine {

namespace {

using sdl::ToSdl;

// Counts rendered frames. Render targets are swept on each frame by DrawPasses and do not wait for
// this.
constexpr int kSweepEveryFrames = 120;

// Weighted sum in thousandths, with 500 added to round: pure red gives (299 * 255 + 500) / 1000 =
// 76. The weights add up to 1000, so white stays 255 and the result fits a byte. Alpha is kept.
SDL_Color GreyIf(bool grey, SDL_Color c) {
    if (!grey) return c;
    const auto y = Uint8((299 * c.r + 587 * c.g + 114 * c.b + 500) / 1000);
    return {y, y, y, c.a};
}

}  // namespace

// Member order matters: copies is built from textures, and plan from both, so they must be
// declared in this order, which also destroys them in reverse.
struct SdlRenderer::Impl {
    SDL_Renderer* sdl;
    TtfFontLibrary& fonts;
    SdlTextureCache textures;
    CopyDrawer copies;
    FramePlan plan;
    GlyphAtlas atlas;
    Stats stats;
    // Scratch buffers, kept between draws for their capacity; each user clears them before
    // filling.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<std::vector<SDL_Vertex>> pageVertices;
    // Messages already logged. The whole text is the key, so a fault that recurs on each frame is
    // logged once.
    std::set<std::string> reported;
    FramePlan::Report report = [this](const std::string& message) { ReportOnce(message); };
    // Pixels per list unit for the target being drawn. Set before each plan.Build and read again
    // while its steps are drawn.
    float scaleX = 1, scaleY = 1;
    long frame = 0;

    Impl(SDL_Renderer* r, TtfFontLibrary& f)
        : sdl(r), fonts(f), textures(r), copies(r, textures), plan(textures, copies), atlas(r) {}

    void ReportOnce(const std::string& message) {
        if (reported.insert(message).second) Log::Error("render: " + message);
    }

    Texture ReadCurrent(int w, int h);

    // Only drawCalls is counted up while drawing, so only it is zeroed here; EndFrame assigns the
    // others. The frame number is raised first, so the first frame is 1.
    void StartFrame() {
        stats.drawCalls = 0;
        copies.BeginFrame(++frame);
        textures.BeginFrame();
    }

    // Each pass into its render target, then back to the output.
    void DrawPasses(const DrawList& list) {
        for (const DrawList& pass : list.passes) {
            const UploadedTexture* target = textures.Target(pass.target);
            if (!target) {
                if (pass.target && !pass.target->renderTarget) ReportOnce("a pass's picture is not a render texture");
                continue;
            }
            // Planned first: planning may read other pictures back (grey copies), switching targets.
            scaleX = pass.width > 0 ? float(target->width) / float(pass.width) : 1.0f;
            // A pass 256 high drawn into a texture 512 high gets 2.0. A size of zero gives 1
            // instead of a division by zero.
            scaleY = pass.height > 0 ? float(target->height) / float(pass.height) : 1.0f;
            plan.Build(pass, scaleX, scaleY, copies.wholePixels(), target->width, target->height, report);
            if (SDL_SetRenderTarget(sdl, target->sdl) != 0) {
                ReportOnce(std::string("a render texture cannot be drawn into: ") + SDL_GetError());
                continue;
            }
            BeginPass(pass);
            for (const FramePlan::Step& step : plan.steps()) Draw(step);
            // The last Clip step would otherwise stay in force after the pass.
            SDL_RenderSetClipRect(sdl, nullptr);
        }
        // The output is set again once, after the last pass, also when that pass was skipped.
        // BeginFrame relies on it.
        if (!list.passes.empty()) SDL_SetRenderTarget(sdl, nullptr);
        textures.SweepTargets();
    }

    // The clear colour keeps its own alpha here, so a render texture can start out transparent,
    // whereas the output is cleared opaque. With keep set, the pixels of earlier frames stay and
    // the pass draws over them.
    void BeginPass(const DrawList& pass) {
        SDL_RenderSetViewport(sdl, nullptr);
        SDL_RenderSetClipRect(sdl, nullptr);
        if (!pass.keep) {
            const SDL_Color c = ToSdl(pass.clearColor);
            SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
            SDL_RenderClear(sdl);
        }
    }

    void BeginFrame(const DrawList& list, const GameArea& area) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdl, &w, &h);
        // A list built for another size (the window changed in between) is stretched to fit.
        // Planned first: planning may read pictures back (grey copies), switching targets.
        scaleX = list.width > 0 ? float(area.width) / float(list.width) : 1.0f;
        scaleY = list.height > 0 ? float(area.height) / float(list.height) : 1.0f;
        plan.Build(list, scaleX, scaleY, copies.wholePixels(), area.width, area.height, report);
        SDL_RenderSetViewport(sdl, nullptr);
        SDL_RenderSetClipRect(sdl, nullptr);
        const SDL_Color c = ToSdl(list.clearColor);
        // An area of 1080x1920 at y 240 in an output of 1080x2400 has bars; an area equal to the
        // output has none.
        const bool bars = area.x != 0 || area.y != 0 || area.width != w || area.height != h;
        // One pass over the frame: the clear colour at once when there are no bars.
        if (bars) SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        else SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, 255);
        // SDL's clear ignores the viewport, so it colours the whole output, bars included. The
        // list's own colour therefore needs the separate fill below when there are bars.
        SDL_RenderClear(sdl);
        SDL_Rect view{area.x, area.y, area.width, area.height};
        // Moves the origin to the area's corner: steps are drawn, and clips set, in coordinates
        // that start at 0 there.
        SDL_RenderSetViewport(sdl, &view);
        if (bars) {
            // The fill has to replace the black, whatever blend mode an earlier draw left. A null
            // rectangle fills just the viewport.
            SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, 255);
            SDL_RenderFillRect(sdl, nullptr);
        }
    }

    void Draw(const FramePlan::Step& step) {
        using Kind = FramePlan::Step::Kind;
        switch (step.kind) {
            // A clip holds for the steps after it until the next Clip step; null turns clipping
            // off.
            case Kind::Clip: SDL_RenderSetClipRect(sdl, step.clipped ? &step.clip : nullptr); return;
            case Kind::Copy:
                if (!step.hidden) copies.Draw(step.copy, step.inPart ? &step.visible : nullptr);
                return;
            case Kind::Triangles:
                if (!step.hidden) DrawTriangles(step);
                return;
            case Kind::Text: DrawText(*step.command); return;
        }
    }

    // The whole mesh, or its run of quads.
    void DrawTriangles(const FramePlan::Step& step) {
        const DrawCommand& cmd = *step.command;
        // A quad is 4 vertices and 6 indices; zero quads means the whole mesh. With firstQuad 2
        // and 3 quads, vertices 8 to 19 are taken with indices 12 to 29, and 8 is subtracted from
        // each index because the copied vertices start at 0.
        const std::size_t first = step.quads ? step.firstQuad * 4 : 0;
        const std::size_t end = step.quads ? first + step.quads * 4 : cmd.vertices.size();
        vertices.clear();
        indices.clear();
        // Colours are interpolated between corners, so one corner with some alpha is enough to
        // need the draw.
        bool visible = false;
        for (std::size_t i = first; i < end; ++i) {
            const DrawVertex& v = cmd.vertices[i];
            const SDL_Color c = GreyIf(cmd.grayscale, ToSdl(v.color));
            visible = visible || c.a > 0;
            vertices.push_back({{v.position.x * scaleX, v.position.y * scaleY}, c, {v.uv.x, v.uv.y}});
        }
        if (!visible) return;  // every blend mode leaves the frame as it was
        if (step.quads)
            for (std::size_t i = step.firstQuad * 6; i < (step.firstQuad + step.quads) * 6; ++i)
                indices.push_back(int(cmd.indices[i]) - int(first));
        else
            indices.assign(cmd.indices.begin(), cmd.indices.end());
        // The colours are in the vertices, so the texture's own modulation is set back to neutral:
        // it persists on the SDL texture between draws. Without a texture, SDL takes the blend
        // mode from the renderer.
        SDL_Texture* t = step.texture ? step.texture->sdl : nullptr;
        if (t) {
            SDL_SetTextureBlendMode(t, ToSdl(cmd.blend));
            SDL_SetTextureColorMod(t, 255, 255, 255);
            SDL_SetTextureAlphaMod(t, 255);
        } else {
            SDL_SetRenderDrawBlendMode(sdl, ToSdl(cmd.blend));
        }
        // With no indices, SDL takes the vertices in order, three to a triangle.
        SDL_RenderGeometry(sdl, t, vertices.data(), int(vertices.size()), indices.empty() ? nullptr : indices.data(),
                           int(indices.size()));
        ++stats.drawCalls;
    }

    // Collects a run's glyph quads per atlas page; false when the atlas
    // started over meanwhile (earlier quads point at pages now gone).
    bool CollectGlyphs(const DrawCommand& cmd, const TtfFontFace& face, const GlyphStyle& st) {
        // Find may add a glyph and so make the atlas start over. The generation is compared after
        // each Find, before the entry is used.
        const int generation = atlas.generation();
        for (auto& page : pageVertices) page.clear();
        const float inv = 1.0f / float(GlyphAtlas::kPageSize);
        for (const Glyph& g : cmd.glyphs) {
            const GlyphAtlas::Entry& e = atlas.Find(face, g.codepoint, cmd.pixelSize, cmd.bold);
            if (atlas.generation() != generation) return false;
            if (e.page < 0) continue;
            if (pageVertices.size() <= std::size_t(e.page)) pageVertices.resize(std::size_t(e.page) + 1);
            // Whole-pixel pen positions keep glyphs crisp.
            const float ox = std::round(g.origin.x * scaleX), oy = std::round(g.origin.y * scaleY);
            const float dx0 = float(e.left), dy0 = float(e.top);
            const float dx1 = dx0 + float(e.width), dy1 = dy0 + float(e.height);
            const float u0 = float(e.x) * inv, v0 = float(e.y) * inv;
            const float u1 = float(e.x + e.width) * inv, v1 = float(e.y + e.height) * inv;
            // Colour is taken at the glyph's top and bottom edges, as offsets from the pen, and
            // SDL blends between them down the quad.
            const SDL_Color top = st.At(dy0), bottom = st.At(dy1);
            auto& out = pageVertices[std::size_t(e.page)];
            out.push_back({st.Place(ox, oy, dx0, dy0), top, {u0, v0}});
            out.push_back({st.Place(ox, oy, dx1, dy0), top, {u1, v0}});
            out.push_back({st.Place(ox, oy, dx1, dy1), bottom, {u1, v1}});
            out.push_back({st.Place(ox, oy, dx0, dy1), bottom, {u0, v1}});
        }
        return true;
    }

    void DrawText(const DrawCommand& cmd) {
        const TtfFontFace* face = fonts.TtfFace(cmd.font);
        if (!face || cmd.glyphs.empty() || !(cmd.pixelSize > 0)) return;
        const GlyphStyle style = GlyphStyle::Of(cmd, *face, scaleX, scaleY);
        if (style.top.a == 0 && style.bottom.a == 0) return;
        // A first failure leaves the atlas freshly started, so the second try collects every glyph
        // again from the start. If that fails too, the run alone overflows the atlas.
        if (!CollectGlyphs(cmd, *face, style) && !CollectGlyphs(cmd, *face, style)) {
            ReportOnce("a text run does not fit the glyph atlas");
            return;
        }
        for (std::size_t p = 0; p < pageVertices.size(); ++p) {
            const auto& verts = pageVertices[p];
            if (verts.empty()) continue;
            indices.clear();
            // Two triangles per quad, in the corner order CollectGlyphs pushes: quad 1 gives 4, 5,
            // 6, 4, 6, 7.
            for (int q = 0; q < int(verts.size()) / 4; ++q)
                for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(q * 4 + k);
            SDL_RenderGeometry(sdl, atlas.Page(int(p)), verts.data(), int(verts.size()), indices.data(),
                               int(indices.size()));
            ++stats.drawCalls;
        }
    }

    void EndFrame() {
        SDL_RenderSetClipRect(sdl, nullptr);
        SDL_RenderSetViewport(sdl, nullptr);
        if (frame % kSweepEveryFrames == 0) {
            copies.Sweep();
            textures.Sweep();
        }
        // The drawer counts its own copies and fills; they are added here to the geometry calls
        // already counted.
        const CopyDrawer::Stats& c = copies.stats();
        stats.drawCalls += c.copies;
        stats.skippedCommands = plan.skipped();
        stats.rectCopies = c.copies;
        stats.preScaledCopies = c.preScaled;
        stats.turnedCopies = c.turned;
        stats.coveredQuads = plan.covered();
        if (const ScaledCopyCache* scaled = copies.scaledCopies()) {
            stats.scaledCopies = scaled->size();
            stats.scaledCopyBytes = scaled->bytes();
        }
        stats.textures = textures.size();
        stats.glyphs = atlas.glyphCount();
        stats.glyphPages = atlas.pageCount();
    }
};

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, TtfFontLibrary& fonts)
    : impl_(std::make_unique<Impl>(renderer, fonts)) {}

// Defined here, where Impl is a complete type, as its unique_ptr requires.
SdlRenderer::~SdlRenderer() = default;

GameArea SdlRenderer::Area() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->sdl, &w, &h);
    return GameArea::Fit(w, h);
}

// The passes come first so that the list can show their pictures, and because Area must measure
// the output, not a render texture.
void SdlRenderer::Render(const DrawList& list) {
    impl_->StartFrame();
    impl_->DrawPasses(list);
    impl_->BeginFrame(list, Area());
    for (const FramePlan::Step& step : impl_->plan.steps()) impl_->Draw(step);
    impl_->EndFrame();
}

void SdlRenderer::Present() { SDL_RenderPresent(impl_->sdl); }

Texture SdlRenderer::ReadPixels() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->sdl, &w, &h);
    return impl_->ReadCurrent(w, h);
}

// Target makes the texture if no pass has drawn it yet, so the result is then clear pixels.
// ReadCurrent reads whichever target is set, so the output is set back only after it.
Texture SdlRenderer::ReadPixels(const TexturePtr& renderTexture) const {
    const UploadedTexture* target = renderTexture ? impl_->textures.Target(renderTexture) : nullptr;
    if (!target || SDL_SetRenderTarget(impl_->sdl, target->sdl) != 0) return {};
    Texture out = impl_->ReadCurrent(target->width, target->height);
    SDL_SetRenderTarget(impl_->sdl, nullptr);
    return out;
}

// Reads the current render target; the caller sets it and passes its size. On failure the result
// is 0x0 with no pixels, never a partly filled buffer.
Texture SdlRenderer::Impl::ReadCurrent(int w, int h) {
    Texture out;
    out.width = w;
    out.height = h;
    out.rgba.resize(std::size_t(w) * std::size_t(h) * 4);
    // With no viewport set, the null rectangle below means the whole target.
    SDL_RenderSetViewport(sdl, nullptr);
    if (w > 0 && h > 0 && SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) != 0) {
        Log::Error(std::string("render: the frame cannot be read back: ") + SDL_GetError());
        out.width = out.height = 0;
        out.rgba.clear();
    }
    return out;
}

const SdlRenderer::Stats& SdlRenderer::stats() const { return impl_->stats; }

}  // namespace engine
