/*
 * Scans text byte by byte and cuts it into runs wherever a recognised tag changes the style.
 * ReadTag judges one candidate tag and returns the complete style it would set; ParseTextMarkup
 * keeps the styles to return to on a stack. Whatever is not accepted as a tag is gathered as
 * ordinary text.
 */
#include "engine/ui/canvas/TextMarkup.h"

#include "engine/core/Utf8.h"

#include <charconv>
#include <optional>

namespace engine {
namespace {

struct Style {
    float size;
    bool bold;
    Color color;
};

enum class TagKind { Bold, Color, Size };

struct Tag {
    TagKind kind;
    bool closing;
    // Bytes to skip, both angle brackets included: 3 for an opening bold tag.
    std::size_t length;
    Style applied;  // for opening tags: the style it sets
};

std::string_view Unquote(std::string_view v) {
    // The length check keeps a lone quote from counting as both ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Expects s to start at the opening bracket, so close is at least 1 and close - 1 cannot wrap. The
// applied style starts as a copy of the current one, so a nested tag changes one property and
// inherits the rest.
std::optional<Tag> ReadTag(std::string_view s, const Style& current) {
    auto close = s.find('>');
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view body = s.substr(1, close - 1);
    Tag tag{TagKind::Bold, false, close + 1, current};
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
        if (body == "b")
            tag.kind = TagKind::Bold;
        else if (body == "color")
            tag.kind = TagKind::Color;
        else if (body == "size")
            tag.kind = TagKind::Size;
        else
            return std::nullopt;
        return tag;
    }
    if (body == "b") {
        tag.applied.bold = true;
        return tag;
    }
    if (body.substr(0, 6) == "color=") {
        auto c = ParseHtmlColor(Unquote(body.substr(6)));
        if (!c) return std::nullopt;
        tag.kind = TagKind::Color;
        tag.applied.color = *c;
        return tag;
    }
    if (body.substr(0, 5) == "size=") {
        std::string_view num = Unquote(body.substr(5));
        int value = 0;
        auto [end, ec] = std::from_chars(num.data(), num.data() + num.size(), value);
        // Parsing must reach the end of the value: 12px stops after 12 and is refused, as are 0,
        // 1001 and an empty value.
        if (ec != std::errc() || end != num.data() + num.size() || value <= 0 || value > 1000) return std::nullopt;
        tag.kind = TagKind::Size;
        tag.applied.size = static_cast<float>(value);
        return tag;
    }
    return std::nullopt;
}

}  // namespace

std::vector<TextRun> ParseTextMarkup(std::string_view utf8, bool richText, float size, bool bold, Color color) {
    std::vector<TextRun> runs;
    std::vector<std::pair<TagKind, Style>> stack;  // style before each open tag
    Style style{size, bold, color};
    std::string pending;
    // Must run before style changes, since it stamps the pending text with the style in force at
    // that moment.
    auto flush = [&] {
        if (pending.empty()) return;
        runs.push_back({Utf8::ToCodePoints(pending), style.size, style.bold, style.color});
        pending.clear();
    };
    for (std::size_t i = 0; i < utf8.size();) {
        if (richText && utf8[i] == '<') {
            if (auto tag = ReadTag(utf8.substr(i), style)) {
                // A closing tag must match the innermost open one; closing bold while a colour is
                // open inside it stays text. An opening tag is accepted at once and, if never
                // closed, styles the rest.
                bool balanced = !tag->closing || (!stack.empty() && stack.back().first == tag->kind);
                if (balanced) {
                    flush();
                    if (tag->closing) {
                        style = stack.back().second;
                        stack.pop_back();
                    } else {
                        stack.emplace_back(tag->kind, style);
                        style = tag->applied;
                    }
                    i += tag->length;
                    continue;
                }
            }
        }
        // After a refused tag only the bracket itself becomes text, so a real tag further along is
        // still found.
        pending.push_back(utf8[i]);
        ++i;
    }
    flush();
    return runs;
}

}  // namespace engine
