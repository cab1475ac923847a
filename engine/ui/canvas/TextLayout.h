#pragma once
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/FontLibrary.h"
#include "engine/ui/layout/TextAnchor.h"
#include "engine/ui/canvas/TextMarkup.h"

#include <span>
#include <vector>

namespace engine {

struct TextLayoutSettings {
    // Each glyph comes from the first face here that has it, at the run's
    // weight and then the other; the first face (the text's own) gives the
    // line metrics and the glyphs no face has.
    std::span<const FontRef> faces;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool wrap = true;              // break lines at the rectangle's width
    bool truncateVertical = true;  // drop lines that do not fit the height
};

// A visible character placed by the layout, in the text's local space.
struct TextGlyph {
    char32_t codepoint = 0;
    Vector2 origin;  // pen position on the baseline
    float advance = 0;
    float size = 0;
    int face = 0;       // index into the settings' faces: measured and drawn with it
    bool bold = false;  // the weight measured and drawn, which may differ from the run's
    Color color;
    int line = 0;
};

struct TextLine {
    float baseline = 0;
    float width = 0;
    float ascent = 0;
    float descent = 0;
};

struct TextLayoutResult {
    std::vector<TextGlyph> glyphs;
    std::vector<TextLine> lines;
    Vector2 size;      // the laid-out block (widest line, total height)
    bool fits = true;  // every line fits the rectangle both ways
};

// Lays styled runs out in a rectangle with the face's metrics: breaks at line
// feeds and, when wrapping, at the last space before the edge (or inside a
// word that alone is too wide), then aligns lines and the block.
TextLayoutResult LayoutText(const std::vector<TextRun>& runs, const TextLayoutSettings& settings, Rect rect);

}  // namespace engine
