/*
 * Turns UTF-8 text with optional b, color and size tags into runs of UTF-32 text that share one
 * style. ParseTextMarkup scans the bytes, asks ReadTag about a '<' when rich text is on, and keeps
 * a stack of earlier styles so that a closing tag can go back to the one before. Whatever does not
 * form a valid, properly nested tag stays in the text as typed. DecodeUtf8 converts a run's bytes
 * once the run is complete.
 */
#include "engine/ui/TextMarkup.h"

#include <charconv>
#include <optional>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct Style {
    float size;
    bool bold;
    Color color;
};

enum class TagKind { Bold, Color, Size };

struct Tag {
    TagKind kind;
    bool closing;
    std::size_t length;
    Style applied;  // for opening tags: the style it sets
};

std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Reads one tag at the start of s, which must begin with '<'. An empty result means the '<' is
// plain text. An opening tag starts from the current style and changes one part of it, so size=20
// inside b stays bold.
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
        // The whole value must be a number from 1 to 1000, so 12px and 0 are refused and the tag
        // shows as text.
        if (ec != std::errc() || end != num.data() + num.size() || value <= 0 || value > 1000) return std::nullopt;
        tag.kind = TagKind::Size;
        tag.applied.size = static_cast<float>(value);
        return tag;
    }
    return std::nullopt;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view s) {
    static constexpr char32_t kMinimum[4] = {0, 0x80, 0x800, 0x10000};
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        int extra;
        char32_t cp;
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1;
            cp = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            cp = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3;
            cp = b & 0x07;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // A sequence cut off by the end of the text fails here, before a byte past the end is
        // read.
        bool ok = i + static_cast<std::size_t>(extra) < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            ok = (c & 0xC0) == 0x80;
            // Each following byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            cp = (cp << 6) | (c & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not text.
        if (!ok || cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(kReplacement);
            // Skips one byte, not the whole sequence, so decoding can pick up at the next valid
            // start; C0 80 gives two replacement characters.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::vector<TextRun> ParseTextMarkup(std::string_view utf8, bool richText, float size, bool bold, Color color) {
    std::vector<TextRun> runs;
    std::vector<std::pair<TagKind, Style>> stack;  // style before each open tag
    Style style{size, bold, color};
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        runs.push_back({DecodeUtf8(pending), style.size, style.bold, style.color});
        pending.clear();
    };
    for (std::size_t i = 0; i < utf8.size();) {
        if (richText && utf8[i] == '<') {
            if (auto tag = ReadTag(utf8.substr(i), style)) {
                // A closing tag counts only if it matches the last one still open. After b and
                // then color, a /b stays as text.
                bool balanced = !tag->closing || (!stack.empty() && stack.back().first == tag->kind);
                if (balanced) {
                    // Must run before the style changes, because the pending bytes belong to the
                    // old one.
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
        pending.push_back(utf8[i]);
        ++i;
    }
    flush();
    return runs;
}

}  // namespace engine
