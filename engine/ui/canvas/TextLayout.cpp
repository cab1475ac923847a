#include "engine/ui/canvas/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kSlack = 0.5f;

struct Char {
    char32_t cp;
    int run;
    int face;  // into the settings' faces
    bool bold;
    float advance;  // before kerning
};

struct Span {
    std::size_t begin, end;  // [begin, end) into the characters
};

// The first face that has the glyph, at the run's weight and then the
// other; the text's own face at the run's weight when none has it.
Char Resolve(char32_t cp, int run, const TextRun& style, std::span<const FontRef> faces) {
    if (cp == U'\n') return {cp, run, 0, style.bold, 0};  // breaks the line, never measured
    for (std::size_t f = 0; f < faces.size(); ++f)
        for (bool bold : {style.bold, !style.bold})
            if (GlyphMetrics m = faces[f].face->Glyph(cp, style.size, bold); m.present)
                return {cp, run, static_cast<int>(f), bold, m.advance};
    return {cp, run, 0, style.bold, faces.front().face->Glyph(cp, style.size, style.bold).advance};
}

std::vector<Char> Flatten(const std::vector<TextRun>& runs, std::span<const FontRef> faces) {
    std::vector<Char> out;
    for (std::size_t r = 0; r < runs.size(); ++r)
        for (char32_t cp : runs[r].text) out.push_back(Resolve(cp, static_cast<int>(r), runs[r], faces));
    return out;
}

// The shift of character i against the one before it: kerning, only
// between neighbours of one run drawn with one face and weight.
float Kern(std::span<const FontRef> faces, const std::vector<TextRun>& runs, const std::vector<Char>& chars,
           std::size_t i, std::size_t lineStart) {
    if (i <= lineStart) return 0;
    const Char &p = chars[i - 1], &c = chars[i];
    if (p.run != c.run || p.face != c.face || p.bold != c.bold) return 0;
    return faces[static_cast<std::size_t>(c.face)].face->Kerning(p.cp, c.cp, runs[std::size_t(c.run)].size, c.bold);
}

// The room character i takes on its line, its kerning included.
float Advance(std::span<const FontRef> faces, const std::vector<TextRun>& runs, const std::vector<Char>& chars,
              std::size_t i, std::size_t lineStart) {
    return chars[i].advance + Kern(faces, runs, chars, i, lineStart);
}

std::vector<Span> BreakLines(const std::vector<TextRun>& runs, const std::vector<Char>& chars,
                             std::span<const FontRef> faces, bool wrap, float maxWidth) {
    std::vector<Span> lines;
    std::size_t start = 0, lastSpace = SIZE_MAX;
    float width = 0;
    for (std::size_t i = 0; i < chars.size();) {
        char32_t cp = chars[i].cp;
        if (cp == U'\n') {
            lines.push_back({start, i});
            start = ++i;
            width = 0;
            lastSpace = SIZE_MAX;
            continue;
        }
        float adv = Advance(faces, runs, chars, i, start);
        if (wrap && i > start && cp != U' ' && width + adv > maxWidth + kSlack) {
            // Break after the last space (it is swallowed), else inside the word.
            std::size_t cut = lastSpace != SIZE_MAX ? lastSpace : i;
            lines.push_back({start, cut});
            start = i = lastSpace != SIZE_MAX ? lastSpace + 1 : i;
            width = 0;
            lastSpace = SIZE_MAX;
            continue;
        }
        if (cp == U' ') lastSpace = i;
        width += adv;
        ++i;
    }
    lines.push_back({start, chars.size()});
    return lines;
}

}  // namespace

TextLayoutResult LayoutText(const std::vector<TextRun>& runs, const TextLayoutSettings& s, Rect rect) {
    TextLayoutResult out;
    if (s.faces.empty()) return out;
    const FontFace& face = *s.faces.front().face;
    std::vector<Char> chars = Flatten(runs, s.faces);
    std::vector<Span> spans = BreakLines(runs, chars, s.faces, s.wrap, rect.width);
    float baseSize = runs.empty() ? 14.0f : runs.front().size;

    // Line metrics and the block height; lines that do not fit are dropped.
    float height = 0;
    for (std::size_t l = 0; l < spans.size(); ++l) {
        TextLine line;
        float size = 0;
        for (std::size_t i = spans[l].begin; i < spans[l].end; ++i)
            size = std::max(size, runs[static_cast<std::size_t>(chars[i].run)].size);
        if (size <= 0) size = baseSize;
        line.ascent = face.Ascent(size);
        line.descent = face.Descent(size);
        float step = l == 0 ? face.LineHeight(size) : face.LineHeight(size) * s.lineSpacing;
        if (s.truncateVertical && height + step > rect.height + kSlack) {
            out.fits = false;
            spans.resize(l);
            break;
        }
        line.baseline = -(l == 0 ? line.ascent : height + step - face.LineHeight(size) + line.ascent);
        height += step;
        for (std::size_t i = spans[l].begin; i < spans[l].end; ++i)
            line.width += Advance(s.faces, runs, chars, i, spans[l].begin);
        // Trailing spaces take no room when aligning.
        for (std::size_t i = spans[l].end; i > spans[l].begin && chars[i - 1].cp == U' '; --i)
            line.width -= Advance(s.faces, runs, chars, i - 1, spans[l].begin);
        out.lines.push_back(line);
    }
    if (height > rect.height + kSlack) out.fits = false;

    Vector2 align = TextAnchorFraction(s.alignment);
    float top = rect.yMax() - (rect.height - height) * align.y;
    for (std::size_t l = 0; l < out.lines.size(); ++l) {
        TextLine& line = out.lines[l];
        out.size.x = std::max(out.size.x, line.width);
        if (line.width > rect.width + kSlack) out.fits = false;
        line.baseline += top;
        float x = rect.xMin() + (rect.width - line.width) * align.x;
        for (std::size_t i = spans[l].begin; i < spans[l].end; ++i) {
            const Char& c = chars[i];
            const TextRun& run = runs[static_cast<std::size_t>(c.run)];
            x += Kern(s.faces, runs, chars, i, spans[l].begin);  // a pair's kerning moves its second glyph
            if (c.cp != U' ' && c.cp != U'\t')
                out.glyphs.push_back(
                    {c.cp, {x, line.baseline}, c.advance, run.size, c.face, c.bold, run.color, static_cast<int>(l)});
            x += c.advance;
        }
    }
    out.size.y = height;
    return out;
}

}  // namespace engine
