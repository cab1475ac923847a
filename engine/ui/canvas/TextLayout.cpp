#include "engine/ui/canvas/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kSlack = 0.5f;

struct Char {
    char32_t cp;
    int run;
};

struct Span {
    std::size_t begin, end;  // [begin, end) into the characters
};

std::vector<Char> Flatten(const std::vector<TextRun>& runs) {
    std::vector<Char> out;
    for (std::size_t r = 0; r < runs.size(); ++r)
        for (char32_t cp : runs[r].text) out.push_back({cp, static_cast<int>(r)});
    return out;
}

float Advance(const FontFace& face, const std::vector<TextRun>& runs, const std::vector<Char>& chars, std::size_t i,
              std::size_t lineStart) {
    const TextRun& run = runs[static_cast<std::size_t>(chars[i].run)];
    float a = face.Glyph(chars[i].cp, run.size, run.bold).advance;
    if (i > lineStart && chars[i - 1].run == chars[i].run)
        a += face.Kerning(chars[i - 1].cp, chars[i].cp, run.size, run.bold);
    return a;
}

std::vector<Span> BreakLines(const std::vector<TextRun>& runs, const std::vector<Char>& chars, const FontFace& face,
                             bool wrap, float maxWidth) {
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
        float adv = Advance(face, runs, chars, i, start);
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
    if (!s.face) return out;
    const FontFace& face = *s.face;
    std::vector<Char> chars = Flatten(runs);
    std::vector<Span> spans = BreakLines(runs, chars, face, s.wrap, rect.width);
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
            line.width += Advance(face, runs, chars, i, spans[l].begin);
        // Trailing spaces take no room when aligning.
        for (std::size_t i = spans[l].end; i > spans[l].begin && chars[i - 1].cp == U' '; --i)
            line.width -= Advance(face, runs, chars, i - 1, spans[l].begin);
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
            const TextRun& run = runs[static_cast<std::size_t>(chars[i].run)];
            float adv = Advance(face, runs, chars, i, spans[l].begin);
            if (chars[i].cp != U' ' && chars[i].cp != U'\t')
                out.glyphs.push_back(
                    {chars[i].cp, {x, line.baseline}, adv, run.size, run.bold, run.color, static_cast<int>(l)});
            x += adv;
        }
    }
    out.size.y = height;
    return out;
}

}  // namespace engine
