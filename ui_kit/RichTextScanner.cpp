#include "ui_kit/RichTextScanner.h"

namespace Tarnwick::UI::UIs {

namespace {

using Kind = RichTextPiece::Kind;
constexpr auto npos = std::string_view::npos;

// Where a "[^<]*>" that starts at `from` ends (the index of its '>'): the last
// '>' before the next '<', as a greedy match backs off to it.
std::size_t GreedyClose(std::string_view text, std::size_t from) {
    const std::size_t stop = text.find('<', from);
    const std::string_view run = text.substr(from, stop == npos ? npos : stop - from);
    const std::size_t close = run.rfind('>');
    return close == npos ? npos : from + close;
}

// A label tag starting at `at`, or none. Past the style's '>' the inner text
// cannot hold a '>', so the tag must close at the first '>' after it.
bool LabelTagAt(std::string_view text, std::size_t at, RichTextScanner::Tag& tag) {
    const std::size_t from = at + RichTextScanner::kLabelStart.size();
    const std::size_t styleClose = GreedyClose(text, from);
    if (styleClose == npos) return false;
    const std::size_t end = text.find('>', styleClose + 1);
    const std::size_t limit = RichTextScanner::kLabelLimit.size();
    if (end == npos || end + 1 < styleClose + 1 + limit) return false;
    const std::size_t innerEnd = end + 1 - limit;
    if (text.substr(innerEnd, limit) != RichTextScanner::kLabelLimit) return false;
    // The style ends at the match's first '>', which may lie before the
    // greedy one: what follows it is the inner text.
    const std::size_t nameEnd = text.find('>', from);
    tag = {at, end + 1, text.substr(from, nameEnd - from), text.substr(nameEnd + 1, innerEnd - nameEnd - 1)};
    return true;
}

bool ImageTagAt(std::string_view text, std::size_t at, RichTextScanner::Tag& tag) {
    const std::size_t from = at + RichTextScanner::kImgStart.size();
    const std::size_t close = GreedyClose(text, from);
    if (close == npos) return false;
    tag = {at, close + 1, text.substr(from, close - from), {}};
    return true;
}

template <typename Match>
std::vector<RichTextScanner::Tag> FindAll(std::string_view text, std::string_view start, Match match) {
    std::vector<RichTextScanner::Tag> tags;
    RichTextScanner::Tag tag;
    for (std::size_t at = text.find(start); at != npos; at = text.find(start, at + 1)) {
        if (!match(text, at, tag)) continue;
        tags.push_back(tag);
        at = tag.end - 1;
    }
    return tags;
}

}  // namespace

std::vector<RichTextScanner::Tag> RichTextScanner::LabelTags(std::string_view text) {
    return FindAll(text, kLabelStart, LabelTagAt);
}

std::vector<RichTextScanner::Tag> RichTextScanner::ImageTags(std::string_view text) {
    return FindAll(text, kImgStart, ImageTagAt);
}

std::vector<RichTextPiece> RichTextScanner::Scan(std::string_view markup) {
    std::vector<RichTextPiece> out;
    Content(markup, out);
    return out;
}

// The text before a label tag is content too, so an image before a label
// tag shows as an image; an empty stretch adds nothing.
void RichTextScanner::Content(std::string_view text, std::vector<RichTextPiece>& out) {
    if (text.empty()) return;
    const std::vector<Tag> labels = LabelTags(text);
    if (!labels.empty()) {
        std::size_t done = 0;
        for (const Tag& tag : labels) {
            Content(text.substr(done, tag.begin - done), out);
            Words(tag.inner, tag.name, out);
            done = tag.end;
        }
        Content(text.substr(done), out);
        return;
    }
    std::size_t done = 0;
    for (const Tag& tag : ImageTags(text)) {
        Words(text.substr(done, tag.begin - done), kLabel, out);
        out.push_back({Kind::Image, std::string(tag.name), {}});
        done = tag.end;
    }
    Words(text.substr(done), kLabel, out);
}

void RichTextScanner::Words(std::string_view text, std::string_view style, std::vector<RichTextPiece>& out) {
    std::size_t lineStart = 0;
    for (;;) {
        const std::size_t lineEnd = text.find('\n', lineStart);
        const std::string_view line = text.substr(lineStart, lineEnd == npos ? npos : lineEnd - lineStart);
        std::size_t pieceStart = 0;
        for (;;) {
            const std::size_t pieceEnd = line.find(' ', pieceStart);
            out.push_back({Kind::Word, std::string(style),
                           std::string(line.substr(pieceStart, pieceEnd == npos ? npos : pieceEnd - pieceStart))});
            if (pieceEnd == npos) break;
            out.push_back({Kind::Blank, {}, {}});
            pieceStart = pieceEnd + 1;
        }
        if (lineEnd == npos) break;
        out.push_back({Kind::Span, {}, {}});
        lineStart = lineEnd + 1;
    }
}

}  // namespace Tarnwick::UI::UIs
