#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::UI::UIs {

// One child of a laid-out rich text, in order.
struct RichTextPiece {
    enum class Kind { Word, Blank, Span, Image };
    Kind kind = Kind::Word;
    // Word: the template under "Items" that shows it ("label", or a tag's
    // style). Image: the sprite's asset name.
    std::string name;
    std::string text;  // Word only; may be empty
    bool operator==(const RichTextPiece&) const = default;
};

// The markup of a rich text turned into its pieces, by hand rather than
// through std::regex, which recurses on long texts. A label tag is what
// "<label=[^<]*>[^>]*</label>" matches, an image tag what "<img=[^<]*>"
// matches. Label tags come first; only text without them shows images.
class RichTextScanner {
public:
    static constexpr std::string_view kLabelStart = "<label=";
    static constexpr std::string_view kLabelLimit = "</label>";
    static constexpr std::string_view kImgStart = "<img=";
    static constexpr std::string_view kLabel = "label";

    static std::vector<RichTextPiece> Scan(std::string_view markup);

    // A tag found in a text: where it starts and ends, what it names, the
    // text it holds (label tags only).
    struct Tag {
        std::size_t begin = 0, end = 0;
        std::string_view name, inner;
    };
    // The tags in order, none overlapping, as the patterns would find them.
    static std::vector<Tag> LabelTags(std::string_view text);
    static std::vector<Tag> ImageTags(std::string_view text);

private:
    static void Content(std::string_view text, std::vector<RichTextPiece>& out);
    // Lines split at line feeds, pieces at spaces; empty pieces count.
    static void Words(std::string_view text, std::string_view style, std::vector<RichTextPiece>& out);
};

}  // namespace Tarnwick::UI::UIs
