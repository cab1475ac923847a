/*
 * Lays a string out into glyphs, turns them into one quad each, and groups the quads into text
 * draw commands. Setters only mark state dirty; layout() does the work when next asked and caches
 * the glyphs together with the faces they index. OnPopulateMesh builds quads from that cache, and
 * AppendDrawCommands reads the mesh back alongside the same glyphs, so effects that moved or
 * recoloured vertices show in the result. The mesh must therefore be fetched before the cached
 * glyphs are used.
 */
#include "engine/ui/canvas/Text.h"

#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// Finite on purpose: LayoutText multiplies spare room by an alignment fraction, and infinity times
// zero would be NaN.
constexpr float kUnbounded = std::numeric_limits<float>::max() / 4;

// Colour is left out because the drawn colours come from the mesh vertices, which effects may have
// changed.
bool SameStyle(const TextGlyph& a, const TextGlyph& b) {
    return a.size == b.size && a.bold == b.bold && a.face == b.face;
}

}  // namespace

void Text::Changed() {
    layoutDirty_ = true;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetText(std::string value) {
    if (value == text_) return;
    text_ = std::move(value);
    Changed();
}

// Does not go through Changed, since a colour moves no glyph and leaves the preferred size alone.
void Text::SetColor(Color c) {
    Graphic::SetColor(c);
    layoutDirty_ = true;  // run colours come from it
}

void Text::SetFont(std::string name) {
    font_ = std::move(name);
    Changed();
}

void Text::SetFontSize(int size) {
    fontSize_ = std::clamp(size, 0, 1000);
    Changed();
}

void Text::SetFontStyle(FontStyle s) {
    fontStyle_ = s;
    Changed();
}

void Text::SetAlignment(TextAnchor a) {
    alignment_ = a;
    Changed();
}

void Text::SetLineSpacing(float v) {
    lineSpacing_ = v;
    Changed();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
    horizontalOverflow_ = m;
    Changed();
}

void Text::SetVerticalOverflow(VerticalWrapMode m) {
    verticalOverflow_ = m;
    Changed();
}

void Text::SetResizeTextForBestFit(bool v) {
    bestFit_ = v;
    Changed();
}

void Text::SetResizeTextMinSize(int v) {
    bestFitMin_ = std::clamp(v, 0, 1000);
    Changed();
}

void Text::SetResizeTextMaxSize(int v) {
    bestFitMax_ = std::clamp(v, 0, 1000);
    Changed();
}

void Text::SetSupportRichText(bool v) {
    richText_ = v;
    Changed();
}

std::vector<FontRef> Text::FallbackOrder() const { return UiSystem::Of(world()).fonts().FallbackOrder(font_); }

// The size is only the starting style: a run inside a size tag keeps its own size whatever is
// passed here, so best fit does not shrink it. The cache is untouched, which lets the preferred
// sizes be measured without disturbing layout_.
TextLayoutResult Text::LayoutAt(std::span<const FontRef> faces, int size, Rect rect, bool wrap, bool truncate) const {
    bool bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
    auto runs = ParseTextMarkup(text_, richText_, static_cast<float>(size), bold, color());
    TextLayoutSettings s{faces, alignment_, lineSpacing_, wrap, truncate};
    return LayoutText(runs, s, rect);
}

const TextLayoutResult& Text::layout() {
    Rect r = localRect();
    std::uint64_t fonts = UiSystem::Of(world()).fontVersion();
    // The rectangle and font version are compared here because both can change without a setter of
    // this class being called.
    if (!layoutDirty_ && r == layoutRect_ && fonts == layoutFonts_) return layout_;
    bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    bool truncate = verticalOverflow_ == VerticalWrapMode::Truncate;
    faces_ = FallbackOrder();
    resolvedSize_ = fontSize_;
    if (bestFit_) {
        // The largest size in range that fits, found by halving.
        int lo = std::min(bestFitMin_, bestFitMax_), hi = std::max(bestFitMin_, bestFitMax_);
        // Stands if no size fits, so the smallest is used. With a range of 10 to 40 and text that
        // fits up to 27, the loop tries 25, 33, 29, 27 and 28 and keeps 27. This relies on every
        // size below a fitting one fitting too.
        resolvedSize_ = lo;
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            if (LayoutAt(faces_, mid, r, wrap, false).fits) {
                resolvedSize_ = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    layout_ = LayoutAt(faces_, resolvedSize_, r, wrap, truncate);
    layoutDirty_ = false;
    layoutRect_ = r;
    layoutFonts_ = fonts;
    return layout_;
}

int Text::resolvedFontSize() {
    // Refreshes resolvedSize_, which is otherwise left from the previous layout.
    layout();
    return resolvedSize_;
}

float Text::preferredWidth() const {
    // Without wrapping only line feeds break lines, so this is the widest written line, at
    // fontSize_ rather than the best-fit size.
    return LayoutAt(FallbackOrder(), fontSize_, {0, 0, kUnbounded, kUnbounded}, false, false).size.x;
}

float Text::preferredHeight() const {
    Rect r = localRect();
    bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    // When wrapping, the answer depends on the current width, so the width has to be settled
    // before the height is asked for.
    return LayoutAt(FallbackOrder(), fontSize_, {0, 0, wrap ? r.width : kUnbounded, kUnbounded}, wrap, false).size.y;
}

bool Text::MeshStale() const {
    return Graphic::MeshStale() || layoutDirty_ || layoutFonts_ != UiSystem::Of(world()).fontVersion();
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    const auto& glyphs = layout().glyphs;
    // Glyphs exist only when there was at least one face, so this return also protects
    // faces_.front() below.
    if (glyphs.empty()) return;
    // The text's own face boxes every glyph, so lines keep one height.
    const FontFace& face = *faces_.front().face;
    for (const TextGlyph& g : glyphs) {
        float x0 = g.origin.x, x1 = g.origin.x + g.advance;
        // The origin lies on the baseline: at y = -12 with ascent 12 and descent 4 the box runs
        // from -16 to 0.
        float y0 = g.origin.y - face.Descent(g.size), y1 = g.origin.y + face.Ascent(g.size);
        UIVertex q[4] = {{{x0, y0, 0}, g.color, {0, 1}},
                         {{x0, y1, 0}, g.color, {0, 0}},
                         {{x1, y1, 0}, g.color, {1, 0}},
                         {{x1, y0, 0}, g.color, {1, 1}}};
        vh.AddUIVertexQuad(q);
    }
}

void Text::AppendDrawCommands(UiDrawContext& ctx) {
    Color tinted = tint();
    if (tinted.a * ctx.alpha <= 0) return;
    // May rebuild the mesh and with it layout_ and faces_, so it comes before either is read.
    const VertexHelper& mesh = GetMesh();
    const auto& glyphs = layout_.glyphs;
    const auto& verts = mesh.vertices();
    if (glyphs.empty() || verts.size() < 4) return;
    const FontFace& face = *faces_.front().face;  // as OnPopulateMesh boxed the glyphs
    // Glyphs are rasterised at the larger of the two screen scales and the
    // mapping squeezes, turns and mirrors them, so a half-wide label draws
    // half-wide glyphs, not full ones at half spacing.
    const Vector2 right = ctx.MapVector({1, 0, 0}), up = ctx.MapVector({0, 1, 0});
    const float screenScale = std::max(right.magnitude(), up.magnitude());
    if (!(screenScale > 0)) return;
    // Draw space has y down, so up is negated to give the glyph's downward axis. At half width and
    // full height, right is (0.5, 0) and up (0, -1), giving scale 1, glyphX (0.5, 0) and glyphY
    // (0, 1).
    const Vector2 glyphX = right * (1 / screenScale), glyphY = up * (-1 / screenScale);
    Color tint{tinted.r, tinted.g, tinted.b, tinted.a * ctx.alpha};

    DrawCommand* cmd = nullptr;
    const TextGlyph* prev = nullptr;
    std::size_t quads = verts.size() / 4;
    for (std::size_t q = 0; q < quads; ++q) {
        // Effects may repeat the whole mesh: five glyphs with one shadow make ten quads, and quad
        // 7 is glyph 2 again. An effect that reorders quads or copies only some would break this
        // pairing.
        const TextGlyph& g = glyphs[q % glyphs.size()];
        const UIVertex& bottom = verts[q * 4];
        Color top = verts[q * 4 + 1].color * tint, low = bottom.color * tint;
        // A command holds one style and one pair of colours, so a change in either starts another.
        // The bottom colour matters only for gradients, and prev is set whenever cmd is.
        bool newRun = !cmd || !SameStyle(*prev, g) || !(cmd->color == top) || cmd->gradient != !(top == low) ||
                      (cmd->gradient && !(cmd->gradientBottomColor == low));
        if (newRun) {
            cmd = &ctx.list->Add(DrawCommand::Kind::Text);
            cmd->font = faces_[std::size_t(g.face)].name;  // the face the glyph was measured with
            cmd->pixelSize = g.size * screenScale;
            cmd->bold = g.bold;
            cmd->color = top;
            cmd->gradient = !(top == low);
            cmd->gradientBottomColor = low;
            cmd->glyphX = glyphX;
            cmd->glyphY = glyphY;
            cmd->source = ctx.source;
            ApplyMaterial(*cmd);
        }
        // Adding back the descent that OnPopulateMesh subtracted recovers the baseline. Starting
        // from the vertex instead of g.origin keeps an effect's offset.
        Vector3 origin{bottom.position.x, bottom.position.y + face.Descent(g.size), 0};
        cmd->glyphs.push_back({static_cast<std::uint32_t>(g.codepoint), ctx.Map(origin)});
        prev = &g;
    }
}

}  // namespace engine
