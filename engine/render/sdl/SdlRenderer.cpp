#include "engine/render/sdl/SdlRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/sdl/CopyDrawer.h"
#include "engine/render/sdl/GlyphAtlas.h"
#include "engine/render/sdl/GlyphStyle.h"
#include "engine/render/sdl/QuadCopy.h"
#include "engine/render/sdl/ScaledCopyCache.h"
#include "engine/render/sdl/SdlConvert.h"
#include "engine/render/sdl/SdlTextureCache.h"
#include "engine/render/sdl/TtfFontLibrary.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace engine {

namespace {

using sdl::ToSdl;

constexpr int kSweepEveryFrames = 120;

struct ClipRect {
    float x0, y0, x1, y1;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

}  // namespace

struct SdlRenderer::Impl {
    SDL_Renderer* sdl;
    TtfFontLibrary& fonts;
    SdlTextureCache textures;
    CopyDrawer copies;
    GlyphAtlas atlas;
    Stats stats;
    std::vector<ClipRect> clips;
    std::vector<SDL_Vertex> vertices;
    DrawCommand greyScratch;
    std::vector<int> indices;
    std::vector<std::vector<SDL_Vertex>> pageVertices;
    std::set<std::string> reported;
    float scaleX = 1, scaleY = 1;
    long frame = 0;

    Impl(SDL_Renderer* r, TtfFontLibrary& f) : sdl(r), fonts(f), textures(r), copies(r, textures), atlas(r) {}

    void ReportOnce(const std::string& message) {
        if (reported.insert(message).second) Log::Error("render: " + message);
    }

    void BeginFrame(const DrawList& list, const GameArea& area) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdl, &w, &h);
        SDL_RenderSetViewport(sdl, nullptr);
        SDL_RenderSetClipRect(sdl, nullptr);
        const SDL_Color c = ToSdl(list.clearColor);
        if (area.x == 0 && area.y == 0 && area.width == w && area.height == h) {
            SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, 255);
            SDL_RenderClear(sdl);  // one pass over the frame: there are no bars
        } else {
            SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
            SDL_RenderClear(sdl);
        }
        SDL_Rect view{area.x, area.y, area.width, area.height};
        SDL_RenderSetViewport(sdl, &view);
        if (area.x != 0 || area.y != 0 || area.width != w || area.height != h) {
            SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, 255);
            SDL_RenderFillRect(sdl, nullptr);
        }
        // A list built for another size (the window changed in between) is stretched to fit.
        scaleX = list.width > 0 ? float(area.width) / float(list.width) : 1.0f;
        scaleY = list.height > 0 ? float(area.height) / float(list.height) : 1.0f;
        clips.clear();
        stats.drawCalls = stats.skippedCommands = stats.rectCopies = 0;
        copies.BeginFrame(++frame);
    }

    bool ClippedAway() const { return !clips.empty() && clips.back().empty(); }

    void ApplyClip() {
        if (clips.empty()) {
            SDL_RenderSetClipRect(sdl, nullptr);
            return;
        }
        const ClipRect& c = clips.back();
        if (c.empty()) return;  // nothing is drawn until it is popped
        int x0 = int(std::lround(c.x0 * scaleX)), y0 = int(std::lround(c.y0 * scaleY));
        int x1 = int(std::lround(c.x1 * scaleX)), y1 = int(std::lround(c.y1 * scaleY));
        SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        SDL_RenderSetClipRect(sdl, &r);
    }

    void PushClip(const Rect& r) {
        ClipRect c{r.x, r.y, r.x + r.width, r.y + r.height};
        if (!clips.empty()) {
            const ClipRect& p = clips.back();
            c = {std::max(c.x0, p.x0), std::max(c.y0, p.y0), std::min(c.x1, p.x1), std::min(c.y1, p.y1)};
        }
        clips.push_back(c);
        ApplyClip();
    }

    void PopClip() {
        if (clips.empty()) {
            ReportOnce("a clip was popped that was never pushed");
            return;
        }
        clips.pop_back();
        ApplyClip();
    }

    bool ValidIndices(const DrawCommand& cmd) {
        const std::size_t n = cmd.vertices.size();
        if (cmd.indices.empty()) return n % 3 == 0;
        if (cmd.indices.size() % 3 != 0) return false;
        return std::all_of(cmd.indices.begin(), cmd.indices.end(), [n](std::uint32_t i) { return i < n; });
    }

    // A grey material greys the tint as well as the picture.
    const DrawCommand& Greyed(const DrawCommand& cmd) {
        if (!cmd.grayscale) return cmd;
        greyScratch = cmd;
        for (DrawVertex& v : greyScratch.vertices) {
            const float y = 0.299f * v.color.r + 0.587f * v.color.g + 0.114f * v.color.b;
            v.color = {y, y, y, v.color.a};
        }
        return greyScratch;
    }

    void DrawMesh(const DrawCommand& original) {
        if (original.vertices.empty()) return;
        const DrawCommand& cmd = Greyed(original);
        const UploadedTexture* tex = nullptr;
        if (cmd.texture && !(tex = textures.Get(cmd.texture, cmd.grayscale))) {
            ++stats.skippedCommands;
            return;
        }
        if (!ValidIndices(cmd)) {
            ReportOnce("mesh with bad indices from '" + cmd.source + "'; not drawn");
            ++stats.skippedCommands;
            return;
        }
        const std::size_t quads = QuadCount(cmd);
        if (quads == 0) {
            AddTriangles(cmd, 0, cmd.vertices.size(), cmd.indices);
            DrawTriangles(cmd, tex);
            return;
        }
        // Quad by quad, in order: copies where they can be, triangles between.
        // Pieces of a turned picture (a sliced one) stay triangles: turned one
        // by one they would not meet.
        for (std::size_t q = 0; q < quads; ++q) {
            const auto copy = ReadQuad(cmd, q, scaleX, scaleY);
            if (!copy || !CopyDrawer::Takes(*copy, tex) || (!copy->upright && quads > 1)) {
                AddTriangles(cmd, q * 4, 4, {cmd.indices.begin() + std::ptrdiff_t(q * 6), 6});
                continue;
            }
            DrawTriangles(cmd, tex);
            copies.Draw(*copy, cmd, tex);
        }
        DrawTriangles(cmd, tex);
    }

    // Vertices [first, first + count) of the mesh and their triangles, for the next DrawTriangles.
    void AddTriangles(const DrawCommand& cmd, std::size_t first, std::size_t count,
                      std::span<const std::uint32_t> triangles) {
        const int base = int(vertices.size()) - int(first);
        for (std::size_t i = first; i < first + count; ++i) {
            const DrawVertex& v = cmd.vertices[i];
            vertices.push_back({{v.position.x * scaleX, v.position.y * scaleY}, ToSdl(v.color), {v.uv.x, v.uv.y}});
        }
        for (std::uint32_t i : triangles) indices.push_back(base + int(i));
        if (triangles.empty())  // a plain list of triangles
            for (std::size_t i = 0; i < count; ++i) indices.push_back(base + int(first + i));
    }

    void DrawTriangles(const DrawCommand& cmd, const UploadedTexture* tex) {
        const bool visible =
            std::any_of(vertices.begin(), vertices.end(), [](const SDL_Vertex& v) { return v.color.a > 0; });
        if (visible) {  // every blend mode leaves the frame as it was otherwise
            SDL_Texture* t = tex ? tex->sdl : nullptr;
            if (t) {
                SDL_SetTextureBlendMode(t, ToSdl(cmd.blend));
                SDL_SetTextureColorMod(t, 255, 255, 255);
                SDL_SetTextureAlphaMod(t, 255);
            } else {
                SDL_SetRenderDrawBlendMode(sdl, ToSdl(cmd.blend));
            }
            SDL_RenderGeometry(sdl, t, vertices.data(), int(vertices.size()), indices.data(), int(indices.size()));
            ++stats.drawCalls;
        }
        vertices.clear();
        indices.clear();
    }

    // Collects a run's glyph quads per atlas page; false when the atlas
    // started over meanwhile (earlier quads point at pages now gone).
    bool CollectGlyphs(const DrawCommand& cmd, const TtfFontFace& face, const GlyphStyle& st) {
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
        if (!CollectGlyphs(cmd, *face, style) && !CollectGlyphs(cmd, *face, style)) {
            ReportOnce("a text run does not fit the glyph atlas");
            return;
        }
        for (std::size_t p = 0; p < pageVertices.size(); ++p) {
            const auto& verts = pageVertices[p];
            if (verts.empty()) continue;
            indices.clear();
            for (int q = 0; q < int(verts.size()) / 4; ++q)
                for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(q * 4 + k);
            SDL_RenderGeometry(sdl, atlas.Page(int(p)), verts.data(), int(verts.size()), indices.data(),
                               int(indices.size()));
            ++stats.drawCalls;
        }
    }

    void Draw(const DrawCommand& cmd) {
        switch (cmd.kind) {
            case DrawCommand::Kind::PushClip: PushClip(cmd.clip); return;
            case DrawCommand::Kind::PopClip: PopClip(); return;
            case DrawCommand::Kind::Mesh:
            case DrawCommand::Kind::Text: break;
        }
        if (ClippedAway()) {
            ++stats.skippedCommands;
            return;
        }
        if (cmd.kind == DrawCommand::Kind::Mesh) DrawMesh(cmd);
        else DrawText(cmd);
    }

    void EndFrame() {
        if (!clips.empty()) ReportOnce("a frame ended with clips still pushed");
        SDL_RenderSetClipRect(sdl, nullptr);
        SDL_RenderSetViewport(sdl, nullptr);
        if (frame % kSweepEveryFrames == 0) {
            copies.Sweep();
            textures.Sweep();
        }
        stats.drawCalls += copies.stats().copies;
        stats.rectCopies = copies.stats().copies;
        stats.preScaledCopies = copies.stats().preScaled;
        stats.turnedCopies = copies.stats().turned;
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

SdlRenderer::~SdlRenderer() = default;

GameArea SdlRenderer::Area() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->sdl, &w, &h);
    return WindowLayout::Fit(w, h);
}

void SdlRenderer::Render(const DrawList& list) {
    impl_->BeginFrame(list, Area());
    for (const DrawCommand& cmd : list.commands) impl_->Draw(cmd);
    impl_->EndFrame();
}

void SdlRenderer::Present() { SDL_RenderPresent(impl_->sdl); }

Texture SdlRenderer::ReadPixels() const {
    Texture out;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->sdl, &w, &h);
    out.width = w;
    out.height = h;
    out.rgba.resize(std::size_t(w) * std::size_t(h) * 4);
    SDL_RenderSetViewport(impl_->sdl, nullptr);
    if (w > 0 && h > 0 &&
        SDL_RenderReadPixels(impl_->sdl, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) != 0) {
        Log::Error(std::string("render: the frame cannot be read back: ") + SDL_GetError());
        out.width = out.height = 0;
        out.rgba.clear();
    }
    return out;
}

const SdlRenderer::Stats& SdlRenderer::stats() const { return impl_->stats; }

}  // namespace engine
