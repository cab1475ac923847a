/*
 * Checks which face draws each character when a label's own font lacks it, and that the label is
 * measured with that same face. The fake faces are parsed from short strings giving a code range
 * and a width, so expected positions can be worked out by hand. Most tests register such faces,
 * hand the library to the world's UiSystem, make a label and compare the font named in each drawn
 * text command. The last one uses the library the world has by itself.
 */
#include "engine/render/FontLibrary.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/UiSystem.h"
#include "UiFixture.h"

#include <cstdio>
#include <cstring>

using namespace engine;

namespace {

// A face with only the glyphs in [from, to]; `em` of the size wide (its bold
// a tenth wider), and every pair of its glyphs kerned by -0.05 em.
class RangeFace final : public FontFace {
public:
    RangeFace(unsigned from, unsigned to, float em) : from_(from), to_(to), em_(em) {}
    GlyphMetrics Glyph(std::uint32_t cp, float size, bool bold) const override {
        // The width is returned even for a glyph the face lacks, so a character no face has still
        // takes up room. At size 20 a 0.5 em face gives 10, or 12 when bold is asked for.
        return {size * (em_ + (bold ? 0.1f : 0)), cp >= from_ && cp <= to_};
    }
    // The code points are ignored, so the face would kern a pair that straddles two faces as well;
    // keeping such pairs apart is up to the caller. At size 20 this is -1.
    float Kerning(std::uint32_t, std::uint32_t, float size, bool) const override { return -0.05f * size; }
    float Ascent(float size) const override { return size * 0.8f; }
    float Descent(float size) const override { return size * 0.2f; }

private:
    unsigned from_, to_;
    float em_;
};

// "from-to em" in hex and a fraction, as a font's bytes. A bold file makes
// the bold glyphs a face of their own: a label's bold and regular weights may
// then hold different glyphs.
class RangeFontLibrary final : public FontLibrary {
    // Both weights under one registered name. The bold face may be null, and the regular one then
    // serves both.
    struct Pair final : FontFace {
        std::unique_ptr<FontFace> regular, bold;
        const FontFace& At(bool b) const { return b && bold ? *bold : *regular; }
        GlyphMetrics Glyph(std::uint32_t cp, float size, bool b) const override {
            // The bold flag is dropped when a bold file exists, or its glyphs would be widened
            // twice: 0.6 em at size 20 has to give 12, not 14. Without a bold file the regular
            // face widens itself, so 1.0 em gives 22.
            return At(b).Glyph(cp, size, b && !bold);  // a bold file is drawn as it is
        }
        float Kerning(std::uint32_t l, std::uint32_t r, float size, bool b) const override {
            return At(b).Kerning(l, r, size, b);
        }
        float Ascent(float size) const override { return regular->Ascent(size); }
        float Descent(float size) const override { return regular->Descent(size); }
    };
    static std::unique_ptr<FontFace> Parse(const std::vector<std::uint8_t>& bytes) {
        unsigned from = 0, to = 0;
        float em = 0;
        std::string ranges(bytes.begin(), bytes.end());
        // Both ends of the range are hex and the width is decimal: "20-7e 0.5" covers 0x20 to 0x7e
        // at half an em. Fewer than three values means no face.
        if (std::sscanf(ranges.c_str(), "%x-%x %f", &from, &to, &em) != 3) return nullptr;
        return std::make_unique<RangeFace>(from, to, em);
    }

protected:
    std::unique_ptr<FontFace> MakeFace(std::vector<std::uint8_t> regular,
                                       std::vector<std::uint8_t> bold) const override {
        auto pair = std::make_unique<Pair>();
        pair->regular = Parse(regular);
        if (!bold.empty()) pair->bold = Parse(bold);
        // An empty bold file is allowed, but one that does not parse rejects the whole pair
        // instead of leaving it without its bold face.
        if (!pair->regular || (!bold.empty() && !pair->bold)) return nullptr;
        return pair;
    }
    const FontFace& BuiltinFace() const override { return builtin_; }

private:
    // At size 20 its glyphs are 8 wide, a width none of the registered faces has, so an advance of
    // 8 points to this face.
    RangeFace builtin_{0x20, 0x7e, 0.4f};  // ASCII only
};

std::vector<std::uint8_t> FaceBytes(const char* text) { return {text, text + std::strlen(text)}; }

struct Drawn {
    char32_t codepoint;
    std::string font;
    bool bold;
    float x;
};

class FontFallbackTest : public spider::testing::UiFixture {
protected:
    // Registered in this order: a Latin pair whose bold file has capitals
    // only, two CJK faces (the first with a few glyphs), symbols.
    void Install(RangeFontLibrary& fonts) {
        // "A" is in both files, "a" (0x61) only in the regular one. Below, 中 (U+4E2D) is the last
        // glyph of "cjk-few", while 文 (U+6587) is in "cjk" alone.
        ASSERT_TRUE(fonts.Register("latin", FaceBytes("20-7e 0.5"), FaceBytes("20-5a 0.6")));
        ASSERT_TRUE(fonts.Register("cjk-few", FaceBytes("4e00-4e2d 0.9")));
        ASSERT_TRUE(fonts.Register("cjk", FaceBytes("4e00-9fff 1.0")));
        ASSERT_TRUE(fonts.Register("symbols", FaceBytes("2600-26ff 0.7")));
        UiSystem::Of(*world).SetFontLibrary(&fonts);
    }
    void TearDown() override {
        UiSystem::Of(*world).SetFontLibrary(nullptr);
        UiFixture::TearDown();
    }
    Text* Label(const std::string& font, bool bold, const std::string& text) {
        if (!canvas) canvas = MakeCanvas("c");
        auto* t = Box(canvas, "label", {0, 0, 1000, 100})->AddComponent<Text>();
        t->SetFont(font);
        t->SetFontStyle(bold ? Text::FontStyle::Bold : Text::FontStyle::Normal);
        t->SetFontSize(20);
        t->SetText(text);
        return t;
    }
    // Every glyph drawn this frame, with the face and weight it was drawn in.
    std::vector<Drawn> DrawnGlyphs() {
        std::vector<Drawn> out;
        for (const DrawCommand& c : Frame().commands)
            if (c.kind == DrawCommand::Kind::Text)
                for (const Glyph& g : c.glyphs) out.push_back({g.codepoint, c.font, c.bold, g.origin.x});
        return out;
    }
    GameObject* canvas = nullptr;
};

}  // namespace

TEST_F(FontFallbackTest, EachGlyphComesFromTheFirstFaceInOrderThatHasIt) {
    // Advances are for size 20. A bold label takes "a" from the regular file unwidened (10), but a
    // CJK face without a bold file is widened by 2: 20 for "cjk-few" and 22 for "cjk".
    struct Case {
        const char* name;
        const char* font;
        bool bold;
        const char* defaultFont;  // empty: the built-in face stays the default
        const char* glyph;
        const char* drawnFont;
        bool drawnBold;
        float advance;
    } cases[] = {
        {"its own face", "latin", true, "", "A", "latin", true, 12},
        {"its regular sibling", "latin", true, "", "a", "latin", false, 10},
        {"the default before the rest", "cjk", false, "", "a", "", false, 8},
        {"a default chosen by name", "latin", true, "cjk", "中", "cjk", true, 22},
        {"then the registered faces in order", "latin", true, "", "中", "cjk-few", true, 20},
        {"past a face that lacks it", "latin", true, "", "文", "cjk", true, 22},
        {"symbols", "latin", false, "", "☃", "symbols", false, 14},
        {"no face has it: its own", "latin", false, "", "ก", "latin", false, 10},
        {"an unknown font is the default", "nothing", false, "", "a", "", false, 8},
        {"an unknown font: the chosen default, then the rest", "nothing", false, "symbols", "a", "latin", false, 10},
    };
    for (const Case& c : cases) {
        // A new library for each case, so a default chosen by one does not carry over to the next.
        RangeFontLibrary fonts;
        Install(fonts);
        if (*c.defaultFont) {
            ASSERT_TRUE(fonts.SetDefault(c.defaultFont));
        }
        Text* label = Label(c.font, c.bold, c.glyph);
        auto drawn = DrawnGlyphs();
        ASSERT_EQ(drawn.size(), 1u) << c.name;
        EXPECT_EQ(drawn[0].font, c.drawnFont) << c.name;
        EXPECT_EQ(drawn[0].bold, c.drawnBold) << c.name;
        // Measured with the face it is drawn with.
        ASSERT_EQ(label->glyphs().size(), 1u) << c.name;
        EXPECT_FLOAT_EQ(label->glyphs()[0].advance, c.advance) << c.name;
        Object::Destroy(canvas);
        // Label makes a canvas only when this is null; the old pointer would put the next label
        // under a destroyed canvas.
        canvas = nullptr;
        Step();
        // Detached while the library still exists, since it goes out of scope at the end of this
        // pass.
        UiSystem::Of(*world).SetFontLibrary(nullptr);
    }
}

TEST_F(FontFallbackTest, GlyphsOfOneFaceShareRunsAndKerningStaysInsideAFace) {
    RangeFontLibrary fonts;
    Install(fonts);
    Text* label = Label("latin", false, "ab中cd");
    // Latin pairs kern by -1; the CJK glyph (18 wide) has no kerning with its neighbours.
    std::vector<float> x;
    for (const TextGlyph& g : label->glyphs()) x.push_back(g.origin.x);
    // "b" is at 10 - 1 = 9, the CJK glyph at 9 + 10 = 19, "c" at 19 + 18 = 37 and "d" at 37 + 10 -
    // 1 = 46.
    EXPECT_EQ(x, (std::vector<float>{0, 9, 19, 37, 46}));

    std::vector<std::pair<std::string, std::size_t>> runs;
    for (const DrawCommand& c : Frame().commands)
        if (c.kind == DrawCommand::Kind::Text) runs.push_back({c.font, c.glyphs.size()});
    // The two Latin stretches stay separate commands because the glyphs keep their text order.
    EXPECT_EQ(runs, (std::vector<std::pair<std::string, std::size_t>>{{"latin", 2}, {"cjk-few", 1}, {"latin", 2}}));
}

TEST_F(FontFallbackTest, AnUnknownNameKeepsTheDefaultWithOneLogLine) {
    RangeFontLibrary fonts;
    Install(fonts);
    Label("missing.ttf", false, "a");
    Step(1.0 / 60, 3);
    Label("missing.ttf", true, "b");
    Step(1.0 / 60, 3);
    EXPECT_FALSE(fonts.SetDefault("missing.ttf"));
    EXPECT_FALSE(fonts.SetDefault("missing.ttf"));
    EXPECT_EQ(fonts.defaultName(), "");
    for (const Drawn& d : DrawnGlyphs()) EXPECT_EQ(d.font, "") << char(d.codepoint);
    int lines = 0;
    // Two labels in different weights, several frames and two refused defaults all use this name,
    // so a message repeated per label, frame or call would raise the count.
    for (const LogRecord& r : log.Records()) lines += r.message.find("missing.ttf") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(FontFallbackTest, LabelsLayOutAgainWhenFacesOrTheDefaultChange) {
    RangeFontLibrary fonts;
    ASSERT_TRUE(fonts.Register("latin", FaceBytes("20-7e 0.5")));
    UiSystem::Of(*world).SetFontLibrary(&fonts);
    // The font is unknown, so "a" comes from the built-in default even though "latin" has it too:
    // the default is asked before the registered faces.
    Text* label = Label("other.ttf", false, "a文");
    auto glyphs = DrawnGlyphs();
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(glyphs[0].font, "");  // the built-in default
    EXPECT_EQ(glyphs[1].font, "");  // no face has it

    // The label itself is not touched from here on; the changes to the library alone must make it
    // lay out again.
    ASSERT_TRUE(fonts.Register("cjk", FaceBytes("4e00-9fff 1.0")));
    ASSERT_TRUE(fonts.SetDefault("latin"));
    glyphs = DrawnGlyphs();
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(glyphs[0].font, "latin");
    EXPECT_EQ(glyphs[1].font, "cjk");
    EXPECT_FLOAT_EQ(glyphs[1].x - glyphs[0].x, 10);
    // 10 for the Latin glyph and 20 for the CJK one, with no kerning between the two faces.
    EXPECT_FLOAT_EQ(label->preferredWidth(), 30);
}

// Without a back-end (headless worlds, game tests) fonts still register by
// name, under the same rules, with fixed metrics.
TEST_F(FontFallbackTest, TheHeadlessLibraryTakesRegistrationsUnderTheSameRules) {
    FontLibrary& fonts = UiSystem::Of(*world).fonts();
    const std::uint64_t before = UiSystem::Of(*world).fontVersion();
    // An empty name, empty bytes and a name already taken are each refused; the content of the
    // bytes does not matter here.
    EXPECT_FALSE(fonts.Register("", FaceBytes("any")));
    EXPECT_FALSE(fonts.Register("a.ttf", {}));
    EXPECT_TRUE(fonts.Register("a.ttf", FaceBytes("any")));
    EXPECT_FALSE(fonts.Register("a.ttf", FaceBytes("other")));
    EXPECT_TRUE(fonts.Has("a.ttf"));
    EXPECT_FALSE(fonts.Has("b.ttf"));
    EXPECT_TRUE(fonts.SetDefault("a.ttf"));
    EXPECT_EQ(fonts.defaultName(), "a.ttf");
    EXPECT_NE(UiSystem::Of(*world).fontVersion(), before);
}
