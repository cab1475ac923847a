#include "framework/UIExtensions.h"

#include <string>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/canvas/TextMarkup.h"
#include "framework/StringExtension.h"

namespace Tarnwick::Extensions {

namespace {

// Characters the layout places no glyph for.
bool DrawsNoGlyph(char32_t c) { return c == U' ' || c == U'\t' || c == U'\n'; }

// Which glyph character `index` of the shown text is, or -1 for none.
int GlyphOf(engine::Text& label, int index) {
    const auto runs = engine::ParseTextMarkup(label.text(), label.supportRichText(), 14, false, {});
    int seen = 0, glyph = 0;
    for (const auto& run : runs)
        for (char32_t c : run.text) {
            if (seen++ == index) return DrawsNoGlyph(c) ? -1 : glyph;
            if (!DrawsNoGlyph(c)) ++glyph;
        }
    return -1;
}

// The centre of a glyph's quad in the label's local space. Mesh effects put
// their copies first, so the glyphs themselves are the last quads.
bool GlyphCentre(engine::Text& label, int glyph, engine::Vector3& centre) {
    const std::size_t glyphs = label.glyphs().size();
    const auto& verts = label.GetMesh().vertices();
    const std::size_t quads = verts.size() / 4;
    if (glyph < 0 || static_cast<std::size_t>(glyph) >= glyphs || quads < glyphs) return false;
    const std::size_t first = (quads - glyphs + static_cast<std::size_t>(glyph)) * 4;
    centre = {};
    for (std::size_t i = first; i < first + 4; ++i) centre += verts[i].position * 0.25f;
    return true;
}

}  // namespace

void UIExtensions::SetContent(engine::Text* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void UIExtensions::SetEnabledSafe(engine::Component* component, bool enabled) {
    if (component) component->SetEnabled(enabled);
}

engine::Tween UIExtensions::DOText(engine::Text* label, std::int32_t start, std::int32_t last, float duration) {
    return DOText(label, std::int64_t{start}, std::int64_t{last}, duration);
}

engine::Tween UIExtensions::DOText(engine::Text* label, std::int64_t start, std::int64_t last, float duration) {
    if (!label) return {};
    return engine::DOCounter(label, start, last, duration,
                             [](std::int64_t n) { return StringExtension::ToLongString(n); })
        .SetEase(engine::Ease::Linear);
}

engine::Vector3 UIExtensions::GetPosAtText(engine::Canvas*, engine::Text* label, int index) {
    // The layout is in the label's own units already, so there is no canvas
    // scale to undo.
    engine::Vector3 local;
    if (index > 0) GlyphCentre(*label, GlyphOf(*label, index - 1), local);
    return label->transform()->TransformPoint(local);
}

}  // namespace Tarnwick::Extensions
