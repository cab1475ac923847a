/*
 * Fills the numbered items of a composite format with formatted arguments. Compose copies literal
 * text and, at an opening brace, lets Parser read the item; TryFormatNumber then makes the
 * argument's text and AppendAligned pads it. A failure at any step ends Compose with nullopt,
 * which FormatList turns into the original format text, so half-filled output never gets out.
 */
#include "engine/core/Format.h"

#include <optional>

#include "engine/core/Utf8.h"

namespace engine {
namespace {

// Index and width limits as the classic formatter has them.
constexpr int kLimit = 1000000;

// `pattern` is a view into the format text and stays empty when the item has no colon.
struct Item {
    int index = 0;
    int width = 0;  // negative: left-aligned
    std::string_view pattern;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    // Does not check for the end: call it only after AtEnd or Peek has shown that a character is
    // left.
    char Take() { return text_[pos_++]; }
    void SkipSpaces() {
        while (Peek() == ' ') ++pos_;
    }

    std::optional<int> Number() {
        if (!IsDigit(Peek())) return std::nullopt;
        int value = 0;
        while (IsDigit(Peek())) {
            value = value * 10 + (Take() - '0');
            // Checked after each digit, so `value` is at most 999999 before the next
            // multiplication and cannot overflow an int.
            if (value >= kLimit) return std::nullopt;
        }
        return value;
    }

    // After the opening brace: index[,width][:pattern]}
    std::optional<Item> ItemBody() {
        Item item;
        const auto index = Number();
        if (!index) return std::nullopt;
        item.index = *index;
        // Spaces may follow the index and surround the width, but not precede the index: "{ 0}" is
        // faulty.
        SkipSpaces();
        if (Peek() == ',') {
            ++pos_;
            SkipSpaces();
            const bool left = Peek() == '-';
            if (left) ++pos_;
            const auto width = Number();
            if (!width) return std::nullopt;
            item.width = left ? -*width : *width;
            SkipSpaces();
        }
        if (Peek() == ':') {
            const std::size_t start = ++pos_;
            while (!AtEnd() && Peek() != '}') {
                // The pattern runs to the first '}', so it can hold neither brace, not even
                // doubled. Spaces in it are kept.
                if (Take() == '{') return std::nullopt;
            }
            item.pattern = text_.substr(start, pos_ - start);
        }
        if (Peek() != '}') return std::nullopt;
        ++pos_;
        return item;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

void AppendAligned(std::string& out, const std::string& text, int width) {
    const std::size_t wanted = static_cast<std::size_t>(width < 0 ? -width : width);
    const std::size_t length = Utf8::Utf16Length(text);
    // Text longer than the width is never cut. "42" gets three spaces in front for width 5 and
    // three behind for -5.
    const std::size_t pad = wanted > length ? wanted - length : 0;
    if (width > 0) out.append(pad, ' ');
    out += text;
    if (width < 0) out.append(pad, ' ');
}

std::optional<std::string> Compose(const Culture& culture, std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    Parser p(format);
    while (!p.AtEnd()) {
        const char c = p.Take();
        if (c == '}') {
            if (p.Peek() != '}') return std::nullopt;
            p.Take();
            out += '}';
        } else if (c == '{' && p.Peek() == '{') {
            p.Take();
            out += '{';
        } else if (c == '{') {
            const auto item = p.ItemBody();
            // Arguments may be used repeatedly, in any order, or not at all; only an index past
            // the end is a fault.
            if (!item || static_cast<std::size_t>(item->index) >= args.size()) return std::nullopt;
            const auto text = TryFormatNumber(args[static_cast<std::size_t>(item->index)], item->pattern, culture);
            if (!text) return std::nullopt;
            AppendAligned(out, *text, item->width);
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::string FormatList(const Culture& culture, std::string_view format, std::span<const FormatArg> args) {
    return Compose(culture, format, args).value_or(std::string(format));
}

}  // namespace engine
