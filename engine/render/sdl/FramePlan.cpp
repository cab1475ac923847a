/*
 * Turns a draw list into ordered steps in two passes. The forward pass keeps a stack of clips,
 * stamps the one in force on each step and splits meshes into copies and runs of triangles; the
 * optional backward pass marks what later opaque copies hide. Steps point at the list's commands
 * and at cached uploads, so both have to outlive the steps' use. Scale is set first because clips,
 * quads and bounds are all converted with it.
 */
#include "engine/render/sdl/FramePlan.h"

#include "engine/render/sdl/QuadCopy.h"
#include "engine/render/sdl/SdlTextureCache.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The weights add up to 1, so white stays white, while pure red (1, 0, 0) becomes 0.299 in each
// channel; alpha is kept.
Color Grey(Color c) {
    const float y = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {y, y, y, c.a};
}

bool ValidIndices(const DrawCommand& cmd) {
    const std::size_t n = cmd.vertices.size();
    // Without indices the vertices are taken three by three as triangles.
    if (cmd.indices.empty()) return n % 3 == 0;
    if (cmd.indices.size() % 3 != 0) return false;
    return std::all_of(cmd.indices.begin(), cmd.indices.end(), [n](std::uint32_t i) { return i < n; });
}

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r;
    if (!SDL_IntersectRect(&a, &b, &r)) return {a.x, a.y, 0, 0};
    return r;
}

bool Same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

picture_ops::PixelRect ToPixels(const SDL_Rect& r) { return {r.x, r.y, r.w, r.h}; }
SDL_Rect ToSdl(const picture_ops::PixelRect& r) { return {r.x, r.y, r.width, r.height}; }

}  // namespace

// The returned reference holds only until the next Add, which may move the steps in memory.
FramePlan::Step& FramePlan::Add(Step::Kind kind, const DrawCommand& cmd) {
    Step& s = steps_.emplace_back();
    s.kind = kind;
    s.command = &cmd;
    if (!clips_.empty()) {
        const Clip& c = clips_.back();
        // Edges are rounded, not the width, so clips that share an edge still meet. At scale 1.5,
        // x from 3 to 7 becomes 4.5 to 10.5, rounded to 5 and 11: a width of 6.
        const int x0 = int(std::lround(c.x0 * scaleX_)), y0 = int(std::lround(c.y0 * scaleY_));
        const int x1 = int(std::lround(c.x1 * scaleX_)), y1 = int(std::lround(c.y1 * scaleY_));
        s.clipped = true;
        s.clip = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    return s;
}

void FramePlan::Build(const DrawList& list, float scaleX, float scaleY, bool cull, int width, int height,
                      const Report& report) {
    scaleX_ = scaleX, scaleY_ = scaleY;
    steps_.clear();
    clips_.clear();
    skipped_ = covered_ = 0;
    for (const DrawCommand& cmd : list.commands) {
        // Clip commands are handled before the empty-clip test; otherwise the pop that ends an
        // empty clip would be skipped too.
        if (cmd.kind == DrawCommand::Kind::PushClip || cmd.kind == DrawCommand::Kind::PopClip) {
            AddClip(cmd, report);
        } else if (!clips_.empty() && clips_.back().empty()) {
            ++skipped_;  // nothing is drawn until the clip is popped
        } else if (cmd.kind == DrawCommand::Kind::Text) {
            Add(Step::Kind::Text, cmd);
        } else {
            AddMesh(cmd, report);
        }
    }
    if (!clips_.empty()) report("a frame ended with clips still pushed");
    if (cull) Cull(width, height);
}

void FramePlan::AddClip(const DrawCommand& cmd, const Report& report) {
    if (cmd.kind == DrawCommand::Kind::PopClip) {
        if (clips_.empty()) report("a clip was popped that was never pushed");
        else clips_.pop_back();
    } else {
        const Rect& r = cmd.clip;
        Clip c{r.x, r.y, r.x + r.width, r.y + r.height};
        if (!clips_.empty()) {
            const Clip& p = clips_.back();
            // Nested clips only shrink. Without overlap the edges cross: 120 to 150 inside 0 to
            // 100 gives 120 to 100, which empty() recognises and Add turns into width 0.
            c = {std::max(c.x0, p.x0), std::max(c.y0, p.y0), std::min(c.x1, p.x1), std::min(c.y1, p.y1)};
        }
        clips_.push_back(c);
    }
    // Added after the stack has changed, so the step carries the clip now in force, or none once
    // the last is popped.
    Add(Step::Kind::Clip, cmd);
}

void FramePlan::AddMesh(const DrawCommand& cmd, const Report& report) {
    if (cmd.vertices.empty()) return;
    const UploadedTexture* texture = nullptr;
    if (cmd.texture && !(texture = textures_.Get(cmd.texture, cmd.grayscale))) {
        ++skipped_;
        return;
    }
    if (!ValidIndices(cmd)) {
        report("mesh with bad indices from '" + cmd.source + "'; not drawn");
        ++skipped_;
        return;
    }
    const std::size_t quads = QuadCount(cmd);
    if (quads == 0) {
        Add(Step::Kind::Triangles, cmd).texture = texture;
        return;
    }
    // Quad by quad, in order: copies where they can be, triangles between.
    // Pieces of a turned picture (a sliced one) stay triangles: turned one
    // by one they would not meet.
    for (std::size_t q = 0; q < quads; ++q) {
        auto copy = ReadQuad(cmd, q, scaleX_, scaleY_);
        if (!copy || !CopyDrawer::Takes(*copy, texture) || (!copy->upright && quads > 1)) {
            AddTriangles(cmd, texture, q);
            continue;
        }
        if (cmd.grayscale) copy->color = Grey(copy->color);
        CopyDrawer::Prepared prepared;
        // A quad with nothing to show gets no step and is not counted as skipped.
        if (!copies_.Prepare(*copy, cmd, texture, prepared)) continue;
        Add(Step::Kind::Copy, cmd).copy = prepared;
    }
}

void FramePlan::AddTriangles(const DrawCommand& cmd, const UploadedTexture* texture, std::size_t quad) {
    if (!steps_.empty()) {
        Step& last = steps_.back();
        // A run grows only with the next quad of the same mesh. If quads 0 and 1 are triangles and
        // 2 became a copy or was dropped, quad 3 starts a new run, which keeps the drawing order.
        if (last.kind == Step::Kind::Triangles && last.command == &cmd && last.firstQuad + last.quads == quad) {
            ++last.quads;
            return;
        }
    }
    Step& s = Add(Step::Kind::Triangles, cmd);
    s.texture = texture;
    s.firstQuad = quad;
    s.quads = 1;
}

SDL_Rect FramePlan::TriangleBounds(const Step& step) const {
    const auto& vs = step.command->vertices;
    // Quads take four vertices each: firstQuad 2 with 3 quads reads vertices 8 to 19. The range is
    // never empty, since AddMesh turns away meshes without vertices.
    const std::size_t first = step.quads ? step.firstQuad * 4 : 0, end = step.quads ? first + step.quads * 4 : vs.size();
    float x0 = vs[first].position.x, x1 = x0, y0 = vs[first].position.y, y1 = y0;
    for (std::size_t i = first; i < end; ++i) {
        x0 = std::min(x0, vs[i].position.x), x1 = std::max(x1, vs[i].position.x);
        y0 = std::min(y0, vs[i].position.y), y1 = std::max(y1, vs[i].position.y);
    }
    // Rounded outwards with a pixel to spare on each side: bounds that are too large only miss a
    // saving, while too small ones could hide something visible.
    const int ix0 = int(std::floor(x0 * scaleX_)) - 1, iy0 = int(std::floor(y0 * scaleY_)) - 1;
    return {ix0, iy0, int(std::ceil(x1 * scaleX_)) + 1 - ix0, int(std::ceil(y1 * scaleY_)) + 1 - iy0};
}

void FramePlan::Cull(int width, int height) {
    occlusion_.Reset(width, height);
    // Walking backwards, the covers known at each step come only from steps drawn after it. A
    // step's own covers are added after its visibility is asked, or it would hide itself.
    for (auto it = steps_.rbegin(); it != steps_.rend(); ++it) {
        Step& s = *it;
        if (s.kind != Step::Kind::Copy && s.kind != Step::Kind::Triangles) continue;
        const SDL_Rect bounds = s.kind == Step::Kind::Copy ? copies_.Bounds(s.copy) : TriangleBounds(s);
        const SDL_Rect shown = s.clipped ? Intersection(bounds, s.clip) : bounds;
        s.visible = ToSdl(occlusion_.Visible(ToPixels(shown)));
        s.hidden = s.visible.w <= 0 || s.visible.h <= 0;
        // Only an upright one-to-one copy can be cut to its visible part; other steps that are
        // partly covered are drawn whole.
        s.inPart = !s.hidden && s.kind == Step::Kind::Copy && s.copy.quad.upright && s.copy.oneToOne() &&
                   !Same(s.visible, shown);
        if (s.hidden || s.inPart) ++covered_;
        if (s.kind != Step::Kind::Copy) continue;
        SDL_Rect covers[2];
        const int n = copies_.Covers(s.copy, covers);
        // A clipped copy paints nothing outside its clip, so its covers are cut to it before they
        // may hide earlier steps.
        for (int i = 0; i < n; ++i) occlusion_.Add(ToPixels(s.clipped ? Intersection(covers[i], s.clip) : covers[i]));
    }
}

}  // namespace engine
