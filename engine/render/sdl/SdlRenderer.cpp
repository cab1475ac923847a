#include "engine/render/sdl/SdlRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/sdl/GlyphAtlas.h"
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

constexpr int kSweepEveryFrames = 120;

std::uint8_t ToByte(float v) {
    if (!(v > 0)) return 0;  // also NaN
    if (v >= 1) return 255;
    return static_cast<std::uint8_t>(std::lround(v * 255.0f));
}

SDL_Color ToSdl(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

SDL_BlendMode ToSdl(BlendMode b) {
    switch (b) {
        case BlendMode::Additive: return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply: return SDL_BLENDMODE_MUL;
        case BlendMode::Alpha: break;
    }
    return SDL_BLENDMODE_BLEND;
}

// Text shading and turning, in lists that carry them (the UI layer adds
// these fields to text commands; older lists draw plain text).
template <typename C>
float TextRotation(const C& c) {
    if constexpr (requires { c.rotation; }) return c.rotation;
    else return 0;
}
template <typename C>
bool TextGradient(const C& c, Color& bottom) {
    if constexpr (requires { c.gradient; c.gradientBottomColor; }) {
        bottom = c.gradientBottomColor;
        return c.gradient;
    } else {
        return false;
    }
}

// How one run's glyph quads are coloured and placed around their origins.
struct GlyphStyle {
    SDL_Color top, bottom;
    bool gradient = false;
    float ascent = 0, descent = 0;  // output pixels
    float cosA = 1, sinA = 0;       // clockwise on screen (y down)
    bool turned = false;

    SDL_Color At(float dy) const {  // dy: below the origin, output pixels
        if (!gradient) return top;
        float h = ascent + descent;
        float t = h > 0 ? std::clamp((dy + ascent) / h, 0.0f, 1.0f) : 0.0f;
        auto mix = [t](std::uint8_t a, std::uint8_t b) { return std::uint8_t(std::lround(a + (b - a) * t)); };
        return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), mix(top.a, bottom.a)};
    }
    SDL_FPoint Place(float ox, float oy, float dx, float dy) const {
        if (!turned) return {ox + dx, oy + dy};
        return {ox + dx * cosA - dy * sinA, oy + dx * sinA + dy * cosA};
    }
};

struct ClipRect {
    float x0, y0, x1, y1;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

}  // namespace

struct SdlRenderer::Impl {
    SDL_Renderer* sdl;
    TtfFontLibrary& fonts;
    SdlTextureCache textures;
    GlyphAtlas atlas;
    Stats stats;
    std::vector<ClipRect> clips;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<std::vector<SDL_Vertex>> pageVertices;
    std::set<std::string> reported;
    float scaleX = 1, scaleY = 1;
    long frame = 0;

    Impl(SDL_Renderer* r, TtfFontLibrary& f) : sdl(r), fonts(f), textures(r), atlas(r) {}

    void ReportOnce(const std::string& message) {
        if (reported.insert(message).second) Log::Error("render: " + message);
    }

    void BeginFrame(const DrawList& list, const GameArea& area) {
        SDL_RenderSetViewport(sdl, nullptr);
        SDL_RenderSetClipRect(sdl, nullptr);
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        SDL_Rect view{area.x, area.y, area.width, area.height};
        SDL_RenderSetViewport(sdl, &view);
        SDL_Color c = ToSdl(list.clearColor);
        SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(sdl, nullptr);
        // A list built for another size (the window changed in between) is stretched to fit.
        scaleX = list.width > 0 ? float(area.width) / float(list.width) : 1.0f;
        scaleY = list.height > 0 ? float(area.height) / float(list.height) : 1.0f;
        clips.clear();
        stats.drawCalls = stats.skippedCommands = stats.rectCopies = 0;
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

    // Two triangles over four corners that meet along a diagonal: a rectangle
    // when the corners line up with the axes.
    static bool IsQuad(const DrawCommand& cmd) {
        if (cmd.vertices.size() != 4 || cmd.indices.size() != 6) return false;
        int uses[4] = {0, 0, 0, 0};
        for (std::uint32_t i : cmd.indices) {
            if (i >= 4) return false;
            ++uses[i];
        }
        for (int t = 0; t < 6; t += 3)
            if (cmd.indices[t] == cmd.indices[t + 1] || cmd.indices[t + 1] == cmd.indices[t + 2] ||
                cmd.indices[t] == cmd.indices[t + 2])
                return false;
        int shared[2], n = 0;
        for (int v = 0; v < 4; ++v) {
            if (uses[v] == 0 || uses[v] > 2) return false;
            if (uses[v] == 2) shared[n++] = v;
        }
        if (n != 2) return false;
        const Vector2 a = cmd.vertices[std::size_t(shared[0])].position, b = cmd.vertices[std::size_t(shared[1])].position;
        return a.x != b.x && a.y != b.y;
    }

    // An unrotated quad of one colour is a rectangle copy. SDL's software
    // renderer only finds that itself for one vertex order; the UI's order
    // would cost four times as much as triangles.
    bool TryDrawRect(const DrawCommand& cmd, SDL_Texture* tex) {
        if (!IsQuad(cmd)) return false;
        const auto& v = cmd.vertices;
        float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
        for (const DrawVertex& d : v) {
            if (!(d.color == v[0].color)) return false;
            x0 = std::min(x0, d.position.x), x1 = std::max(x1, d.position.x);
            y0 = std::min(y0, d.position.y), y1 = std::max(y1, d.position.y);
        }
        // Each corner on the rectangle, u following x alone and v following y alone.
        float uAt[2] = {NAN, NAN}, vAt[2] = {NAN, NAN};
        for (const DrawVertex& d : v) {
            bool left = d.position.x == x0, top = d.position.y == y0;
            if ((!left && d.position.x != x1) || (!top && d.position.y != y1)) return false;
            float& u = uAt[left ? 0 : 1];
            float& w = vAt[top ? 0 : 1];
            if ((!std::isnan(u) && u != d.uv.x) || (!std::isnan(w) && w != d.uv.y)) return false;
            u = d.uv.x, w = d.uv.y;
        }
        SDL_Color c = ToSdl(v[0].color);
        if (c.a == 0) return true;
        SDL_FRect dst{x0 * scaleX, y0 * scaleY, (x1 - x0) * scaleX, (y1 - y0) * scaleY};
        if (!tex) {
            SDL_SetRenderDrawBlendMode(sdl, ToSdl(cmd.blend));
            SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(sdl, &dst);
            return true;
        }
        const float tw = float(cmd.texture->width), th = float(cmd.texture->height);
        float su0 = std::min(uAt[0], uAt[1]) * tw, su1 = std::max(uAt[0], uAt[1]) * tw;
        float sv0 = std::min(vAt[0], vAt[1]) * th, sv1 = std::max(vAt[0], vAt[1]) * th;
        auto whole = [](float f) { return std::abs(f - std::round(f)) < 0.01f; };
        if (!whole(su0) || !whole(su1) || !whole(sv0) || !whole(sv1) || su0 < 0 || sv0 < 0 || su1 > tw || sv1 > th ||
            su1 <= su0 || sv1 <= sv0)
            return false;  // sub-pixel or repeating uvs: left to the triangles
        SDL_Rect src{int(std::lround(su0)), int(std::lround(sv0)), int(std::lround(su1 - su0)),
                     int(std::lround(sv1 - sv0))};
        int flip = (uAt[0] > uAt[1] ? SDL_FLIP_HORIZONTAL : 0) | (vAt[0] > vAt[1] ? SDL_FLIP_VERTICAL : 0);
        SDL_SetTextureBlendMode(tex, ToSdl(cmd.blend));
        SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(tex, c.a);
        SDL_RenderCopyExF(sdl, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        return true;
    }

    void DrawMesh(const DrawCommand& cmd) {
        if (cmd.vertices.empty()) return;
        SDL_Texture* tex = nullptr;
        if (cmd.texture && !(tex = textures.Get(cmd.texture))) {
            ++stats.skippedCommands;
            return;
        }
        if (!ValidIndices(cmd)) {
            ReportOnce("mesh with bad indices from '" + cmd.source + "'; not drawn");
            ++stats.skippedCommands;
            return;
        }
        if (TryDrawRect(cmd, tex)) {
            ++stats.drawCalls;
            ++stats.rectCopies;
            return;
        }
        vertices.clear();
        bool visible = false;
        for (const DrawVertex& v : cmd.vertices) {
            SDL_Color c = ToSdl(v.color);
            visible = visible || c.a > 0;
            vertices.push_back({{v.position.x * scaleX, v.position.y * scaleY}, c, {v.uv.x, v.uv.y}});
        }
        if (!visible) return;  // every blend mode leaves the frame as it was
        indices.assign(cmd.indices.begin(), cmd.indices.end());
        if (tex) SDL_SetTextureBlendMode(tex, ToSdl(cmd.blend));
        else SDL_SetRenderDrawBlendMode(sdl, ToSdl(cmd.blend));
        SDL_RenderGeometry(sdl, tex, vertices.data(), int(vertices.size()), indices.empty() ? nullptr : indices.data(),
                           int(indices.size()));
        ++stats.drawCalls;
    }

    GlyphStyle StyleOf(const DrawCommand& cmd, const TtfFontFace& face) const {
        GlyphStyle st;
        st.top = ToSdl(cmd.color);
        Color bottom;
        st.gradient = TextGradient(cmd, bottom);
        st.bottom = st.gradient ? ToSdl(bottom) : st.top;
        st.ascent = face.Ascent(cmd.pixelSize) * scaleY;
        st.descent = face.Descent(cmd.pixelSize) * scaleY;
        const float degrees = TextRotation(cmd);
        if (std::isfinite(degrees) && degrees != 0) {
            const float radians = degrees * 3.14159265f / 180.0f;
            st.cosA = std::cos(radians);
            st.sinA = std::sin(radians);
            st.turned = true;
        }
        return st;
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
            const float dx0 = float(e.left) * scaleX, dy0 = float(e.top) * scaleY;
            const float dx1 = dx0 + float(e.width) * scaleX, dy1 = dy0 + float(e.height) * scaleY;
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
        const GlyphStyle style = StyleOf(cmd, *face);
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
        if (++frame % kSweepEveryFrames == 0) textures.Sweep();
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
