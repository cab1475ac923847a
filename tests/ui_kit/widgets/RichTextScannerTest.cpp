// The rich-text markup read into the children it lays out, as one table.
#include "ui_kit/RichTextScanner.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

using Tarnwick::UI::UIs::RichTextPiece;
using Tarnwick::UI::UIs::RichTextScanner;

namespace {

using Kind = RichTextPiece::Kind;

// Pieces written short: "label:word", "gold:word", "_" a blank, "/" a span, "img:name".
std::vector<std::string> Short(const std::vector<RichTextPiece>& pieces) {
    std::vector<std::string> out;
    for (const RichTextPiece& p : pieces) {
        // Only a word shows both its name and its text. An image shows its name alone, and a blank
        // or a span a bare sign, so these tables do not check the text those pieces carry.
        switch (p.kind) {
            case Kind::Word: out.push_back(p.name + ":" + p.text); break;
            case Kind::Blank: out.push_back("_"); break;
            case Kind::Span: out.push_back("/"); break;
            case Kind::Image: out.push_back("img:" + p.name); break;
        }
    }
    return out;
}

// One row of the table below: `pieces` is written in the notation of Short, and `what` names the
// row when it fails.
struct Case {
    const char* what;
    std::string markup;
    std::vector<std::string> pieces;
};

// Text outside a tag takes the name "label", text inside a label tag the name of its style. Blanks
// split a text into words and empty words are kept: " today" after a closing tag gives "label:",
// "_", "label:today". An image has a word on both sides, if need be an empty one, while a label
// tag at the very start or end adds none there.
TEST(RichTextScannerTest, LaysMarkupOutInOrder) {
    const Case cases[] = {
        {"a label tag in mid-sentence, one space either side",
         "Win <label=gold>big prizes</label> today",
         {"label:Win", "_", "label:", "gold:big", "_", "gold:prizes", "label:", "_", "label:today"}},
        {"an image tag between two words", "Get <img=icon_star.png> now",
         {"label:Get", "_", "label:", "img:icon_star.png", "label:", "_", "label:now"}},
        {"plain words, two spaces make an empty piece", "a  b", {"label:a", "_", "label:", "_", "label:b"}},
        {"a line feed makes a span", "one\ntwo", {"label:one", "/", "label:two"}},
        {"nothing makes nothing", "", {}},
        {"a tag at the very start leaves no empty piece before it", "<label=gold>x</label> y",
         {"gold:x", "label:", "_", "label:y"}},
        {"two label tags, the text between them laid out", "<label=a>1</label>-<label=b>2</label>",
         {"a:1", "label:-", "b:2"}},
        {"an image before a label tag still shows", "<img=coin> <label=gold>5</label>",
         {"label:", "img:coin", "label:", "_", "label:", "gold:5"}},
        {"the style ends at the first '>', the tag at its closing", "<label=a>b>c</label>", {"a:b>c"}},
        {"an unclosed label tag is text", "<label=gold>free", {"label:<label=gold>free"}},
        {"an unclosed image tag is text", "<img=coin", {"label:<img=coin"}},
        {"a '<' in the style breaks the tag", "<label=a<b>c</label>", {"label:<label=a<b>c</label>"}},
        {"an image name runs to the last '>' before the next '<'", "<img=a>b>c", {"label:", "img:a>b", "label:c"}},
        {"a line feed inside a tag spans there too", "<label=gold>a\nb</label>", {"gold:a", "/", "gold:b"}},
        {"two images in a row", "<img=a><img=b>", {"label:", "img:a", "label:", "img:b", "label:"}},
    };
    // EXPECT rather than ASSERT, so one failing row does not hide the rows after it.
    for (const Case& c : cases) EXPECT_EQ(Short(RichTextScanner::Scan(c.markup)), c.pieces) << c.what;
}

// The patterns' own backtracking, kept by hand: many opening tags without a
// closing one scan in one pass and find nothing.
TEST(RichTextScannerTest, ManyUnclosedTagsAreText) {
    std::string markup;
    // Nine characters 5000 times make a text of 45000, long enough for a scan that starts over at
    // each tag to show in the running time.
    for (int i = 0; i < 5000; ++i) markup += "<label=x>";
    EXPECT_TRUE(RichTextScanner::LabelTags(markup).empty());
    std::vector<RichTextPiece> pieces = RichTextScanner::Scan(markup);
    // ASSERT, because the next line reads pieces[0]. The text holds no blank, line feed or
    // complete tag, so it stays one word.
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].text, markup);
}

// The patterns themselves as the judge, on short texts only (std::regex
// recurses on long ones, which is why the game does not use it): the tags
// found are exactly the matches, in order.
TEST(RichTextScannerTest, FindsWhatThePatternsMatch) {
    // A style may hold '>' but no '<', and a label's text may hold '<' but no '>'. That is how
    // "<label=a>b>c</label>" still matches as a whole.
    const std::regex label("<label=[^<]*>[^>]*</label>"), img("<img=[^<]*>");
    // Whole tag openings and closings stand beside single signs, so that random joins often give
    // complete or nearly complete tags.
    const char* parts[] = {"<label=", "</label>", "<img=", ">", "<", " ", "\n", "a", "gold", ">>", "/"};
    // The seed is fixed so that a failing text comes up again on the next run.
    engine::Random random(2024);
    auto spans = [](const std::vector<RichTextScanner::Tag>& tags) {
        std::vector<std::pair<std::size_t, std::size_t>> out;
        for (const auto& t : tags) out.emplace_back(t.begin, t.end);
        return out;
    };
    auto matches = [](const std::string& text, const std::regex& pattern) {
        std::vector<std::pair<std::size_t, std::size_t>> out;
        // The iterator goes on after the end of each match, so matches do not overlap. Both lists
        // hold the begin and one past the end: "<img=a>" at the start of a text is 0 and 7.
        for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
            out.emplace_back(std::size_t(it->position()), std::size_t(it->position() + it->length()));
        return out;
    };
    for (int i = 0; i < 3000; ++i) {
        std::string text;
        // `parts` has 11 entries, 0 to 10, so this relies on Range leaving out its upper bound.
        for (int n = random.Range(0, 16); n > 0; --n) text += parts[random.Range(0, 11)];
        ASSERT_EQ(spans(RichTextScanner::LabelTags(text)), matches(text, label)) << text;
        ASSERT_EQ(spans(RichTextScanner::ImageTags(text)), matches(text, img)) << text;
    }
}

}  // namespace
