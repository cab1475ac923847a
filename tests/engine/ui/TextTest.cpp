#include "engine/ui/canvas/Gradient.h"
#include "engine/ui/canvas/Shadow.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/canvas/TextMarkup.h"
#include "UiFixture.h"

using namespace engine;

namespace {

// Fixed metrics throughout: a glyph is half the size wide (bold 0.55), a line
// is the size high with the baseline 0.8 of it below the top.
class TextTest : public spider::testing::UiFixture {
protected:
    Text* Label(const std::string& text, Rect r, int size = 20) {
        if (!canvas) canvas = MakeCanvas("c");
        auto* t = Box(canvas, "label" + std::to_string(count++), r)->AddComponent<Text>();
        t->SetFontSize(size);
        t->SetText(text);
        return t;
    }
    static std::string Lines(Text* t) {
        std::string out;
        int line = 0;
        for (auto& g : t->glyphs()) {
            if (g.line != line) out += '|';
            line = g.line;
            out += static_cast<char>(g.codepoint);
        }
        return out;
    }
    GameObject* canvas = nullptr;
    int count = 0;
};

}  // namespace

TEST_F(TextTest, AlignmentPlacesTheBlockInTheRectangle) {
    struct Case {
        TextAnchor anchor;
        Vector2 firstOrigin;
    } cases[] = {
        {TextAnchor::UpperLeft, {0, 84}},
        {TextAnchor::MiddleCenter, {90, 44}},
        {TextAnchor::LowerRight, {180, 4}},
        {TextAnchor::UpperRight, {180, 84}},
    };
    for (auto& c : cases) {
        Text* t = Label("ab", {0, 0, 200, 100});
        t->SetAlignment(c.anchor);
        ASSERT_EQ(t->glyphs().size(), 2u);
        EXPECT_EQ(t->glyphs()[0].origin, c.firstOrigin) << static_cast<int>(c.anchor);
        EXPECT_EQ(t->glyphs()[1].origin.x, c.firstOrigin.x + 10);
    }
}

TEST_F(TextTest, WrapsAtSpacesBreaksLongWordsAndTruncates) {
    struct Case {
        const char* text;
        Rect rect;
        bool wrap, truncate;
        const char* lines;
    } cases[] = {
        {"aaa bbb ccc", {0, 0, 75, 200}, true, true, "aaabbb|ccc"},
        {"abcdefghij", {0, 0, 45, 200}, true, true, "abcd|efgh|ij"},
        {"one\ntwo", {0, 0, 500, 200}, true, true, "one|two"},
        {"aaa bbb ccc", {0, 0, 75, 30}, true, true, "aaabbb"},
        {"aaa bbb ccc", {0, 0, 75, 30}, true, false, "aaabbb|ccc"},
        {"aaa bbb ccc", {0, 0, 75, 30}, false, true, "aaabbbccc"},
        {"aaa bbb ccc", {0, 0, 75, 10}, true, true, ""},  // not even one line fits
    };
    for (auto& c : cases) {
        Text* t = Label(c.text, c.rect);
        t->SetHorizontalOverflow(c.wrap ? Text::HorizontalWrapMode::Wrap : Text::HorizontalWrapMode::Overflow);
        t->SetVerticalOverflow(c.truncate ? Text::VerticalWrapMode::Truncate : Text::VerticalWrapMode::Overflow);
        EXPECT_EQ(Lines(t), c.lines) << c.text << " in " << c.rect.width << "x" << c.rect.height;
    }
    Text* t = Label("aaa bbb ccc", {0, 0, 75, 200});
    EXPECT_FLOAT_EQ(t->glyphs()[6].origin.y, t->glyphs()[0].origin.y - 20);  // next line one size down
    t->SetLineSpacing(1.5f);
    EXPECT_FLOAT_EQ(t->glyphs()[6].origin.y, t->glyphs()[0].origin.y - 30);
    EXPECT_FLOAT_EQ(t->preferredWidth(), 110);
    EXPECT_FLOAT_EQ(t->preferredHeight(), 20 + 30);
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
    Text* t = Label("hello world", {0, 0, 100, 30});
    t->SetResizeTextForBestFit(true);
    t->SetResizeTextMinSize(10);
    t->SetResizeTextMaxSize(40);
    EXPECT_EQ(t->resolvedFontSize(), 18);  // one line of 99 units; 19 would wrap into 38 units of height
    t->rectTransform()->SetSizeDelta({100, 80});
    EXPECT_EQ(t->resolvedFontSize(), 40);  // two lines of 40
    t->SetText(std::string(200, 'x'));
    EXPECT_EQ(t->resolvedFontSize(), 10);  // nothing fits: the minimum
}

TEST_F(TextTest, RichTextRunsBecomeSeparateStyledCommands) {
    Text* t = Label("<b>Win</b> <color=#FF0000>x2</color> <size=40>!</size>", {0, 0, 500, 100});
    const DrawList& list = Frame();
    std::vector<const DrawCommand*> texts;
    for (auto& c : list.commands)
        if (c.kind == DrawCommand::Kind::Text) texts.push_back(&c);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_TRUE(texts[0]->bold);
    EXPECT_EQ(texts[0]->glyphs.size(), 3u);
    EXPECT_EQ(texts[1]->color, Color::red());
    EXPECT_FALSE(texts[1]->bold);
    EXPECT_FLOAT_EQ(texts[2]->pixelSize, 40);
    // Positions: bold glyphs are 11 wide, the spaces 10: "x2" starts at 43, "!" at 73.
    EXPECT_FLOAT_EQ(texts[1]->glyphs[0].origin.x, 43);
    EXPECT_FLOAT_EQ(texts[2]->glyphs[0].origin.x, 73);
    // One baseline for the line, under the tallest run (0.8 x 40 below the top).
    float baseline = 1920 - 100 + 32;
    for (auto* c : texts) EXPECT_FLOAT_EQ(c->glyphs[0].origin.y, baseline);

    struct Case {
        const char* markup;
        std::size_t runs;
        std::size_t chars;
    } cases[] = {
        {"<i>a</b>", 1, 8},                   // unknown and unbalanced tags stay text
        {"<color=nocolor>a</color>", 1, 24},  // a bad value is no tag either
        {"<b><size=30>a</size>b</b>", 2, 2},
        {"<size=9999>a</size>", 1, 19},
        {"a < b", 1, 5},
        {"a\xFF" "b", 1, 3},  // a bad byte is one replacement character
    };
    for (auto& c : cases) {
        auto runs = ParseTextMarkup(c.markup, true, 20, false, Color::white());
        std::size_t chars = 0;
        for (auto& r : runs) chars += r.text.size();
        EXPECT_EQ(runs.size(), c.runs) << c.markup;
        EXPECT_EQ(chars, c.chars) << c.markup;
    }
    t->SetSupportRichText(false);
    EXPECT_EQ(t->glyphs().size(), 52u);  // the tags drawn as text, spaces excluded
}

TEST_F(TextTest, DrawnGlyphsFollowScaleTurnAndEffects) {
    Screen::SetSize(540, 960);
    Text* t = Label("Hi", {100, 100, 200, 100}, 40);
    t->SetColor({0, 1, 0, 1});
    const DrawCommand* c = nullptr;
    for (auto& cmd : Frame().commands)
        if (cmd.kind == DrawCommand::Kind::Text) c = &cmd;
    ASSERT_NE(c, nullptr);
    EXPECT_FLOAT_EQ(c->pixelSize, 20);  // half-size window
    EXPECT_EQ(c->source, "c/label0");
    // Local origin (0, 100 - 32) + box (100, 100), halved, y flipped.
    EXPECT_EQ(c->glyphs[0].origin, (Vector2{50, 960 - 84}));
    EXPECT_EQ(c->glyphs[1].origin, (Vector2{60, 960 - 84}));
    EXPECT_EQ(c->glyphs[0].codepoint, static_cast<std::uint32_t>('H'));

    t->transform()->SetLocalEulerAngles({0, 0, 90});  // anticlockwise: -90 on a y-down screen
    t->gameObject()->AddComponent<Shadow>();
    auto* g = t->gameObject()->AddComponent<Gradient>();
    g->SetTopColor(Color::white());
    g->SetBottomColor(Color::black());
    std::vector<const DrawCommand*> texts;
    for (auto& cmd : Frame().commands)
        if (cmd.kind == DrawCommand::Kind::Text) texts.push_back(&cmd);
    ASSERT_EQ(texts.size(), 2u);  // the shadow's copy, then the text
    EXPECT_NEAR(texts[1]->glyphX.y, -1, 1e-5f);
    EXPECT_TRUE(texts[1]->gradient);
    // Top green x white, bottom near black (the shadow's copy reaches one unit lower).
    EXPECT_EQ(texts[1]->color, (Color{0, 1, 0, 1}));
    EXPECT_LT(texts[1]->gradientBottomColor.g, 0.05f);
    EXPECT_EQ(texts[0]->color.a, 0.5f);  // the shadow
}

// A glyph's box on screen is its advance across and ascent plus descent
// down, wherever the transform takes them; boxes must tile the line the way
// the origins step, or scaled labels overlap (or gap) their glyphs.
TEST_F(TextTest, DrawnGlyphBoxesTakeTheWholeMappingOfTheLabel) {
    struct Case {
        const char* name;
        Vector3 scale, parentScale;
        Vector3 turn;  // Euler degrees
        Vector2 across, down;
        float pixelSize;
    } cases[] = {
        {"upright", {1, 1, 1}, {1, 1, 1}, {}, {10, 0}, {0, 20}, 20},
        {"half wide", {0.5f, 1, 1}, {1, 1, 1}, {}, {5, 0}, {0, 20}, 20},
        {"a tenth wide", {0.1f, 1, 1}, {1, 1, 1}, {}, {1, 0}, {0, 20}, 20},
        {"twice wide", {2, 1, 1}, {1, 1, 1}, {}, {20, 0}, {0, 20}, 40},
        {"upside down", {1, -1, 1}, {1, 1, 1}, {}, {10, 0}, {0, -20}, 20},
        {"mirrored", {-1, 1, 1}, {1, 1, 1}, {}, {-10, 0}, {0, 20}, 20},
        {"under a scaled parent", {1, 1, 1}, {0.85f, 1.1f, 1}, {}, {8.5f, 0}, {0, 22}, 22},
        {"turned a quarter", {1, 1, 1}, {1, 1, 1}, {0, 0, 90}, {0, -10}, {20, 0}, 20},
        {"turned and squeezed", {0.5f, 1, 1}, {1, 1, 1}, {0, 0, 90}, {0, -5}, {20, 0}, 20},
        {"turned 60 about y", {1, 1, 1}, {1, 1, 1}, {0, 60, 0}, {5, 0}, {0, 20}, 20},  // as pictures foreshorten
        {"turned over about y", {1, 1, 1}, {1, 1, 1}, {0, 180, 0}, {-10, 0}, {0, 20}, 20},
        {"turned all the way round", {1, 1, 1}, {1, 1, 1}, {0, 0, 360}, {10, 0}, {0, 20}, 20},
        {"turned half round", {1, 1, 1}, {1, 1, 1}, {0, 0, 180}, {-10, 0}, {0, -20}, 20},
    };
    canvas = MakeCanvas("c");
    FixedFontFace face;
    for (const Case& c : cases) {
        GameObject* parent = Box(canvas, c.name, {300, 800, 400, 100});
        parent->transform()->SetLocalScale(c.parentScale);
        auto* label = Box(parent, "label", {0, 0, 400, 100})->AddComponent<Text>();
        label->SetFontSize(20);
        label->SetText("abc");
        label->transform()->SetLocalScale(c.scale);
        label->transform()->SetLocalEulerAngles(c.turn);
        const DrawCommand* cmd = nullptr;
        for (const DrawCommand& d : Frame().commands)
            if (d.kind == DrawCommand::Kind::Text && d.source == std::string("c/") + c.name + "/label") cmd = &d;
        ASSERT_NE(cmd, nullptr) << c.name;
        ASSERT_EQ(cmd->glyphs.size(), 3u) << c.name;
        EXPECT_NEAR(cmd->pixelSize, c.pixelSize, 1e-3f) << c.name;
        const float advance = face.Glyph('a', cmd->pixelSize, false).advance;
        const Vector2 across = cmd->GlyphOffset(advance, 0);
        const Vector2 down = cmd->GlyphOffset(0, face.LineHeight(cmd->pixelSize));
        EXPECT_NEAR(across.x, c.across.x, 1e-3f) << c.name;
        EXPECT_NEAR(across.y, c.across.y, 1e-3f) << c.name;
        EXPECT_NEAR(down.x, c.down.x, 1e-3f) << c.name;
        EXPECT_NEAR(down.y, c.down.y, 1e-3f) << c.name;
        // Exactly upright, or the renderer cannot copy glyphs as rectangles.
        for (auto [got, want] : {std::pair{across.x, c.across.x}, {across.y, c.across.y}, {down.x, c.down.x},
                                 {down.y, c.down.y}}) {
            if (want == 0) {
                EXPECT_EQ(got, 0) << c.name;
            }
        }
        for (std::size_t i = 0; i + 1 < cmd->glyphs.size(); ++i) {
            const Vector2 end = cmd->glyphs[i].origin + across, next = cmd->glyphs[i + 1].origin;
            EXPECT_NEAR(end.x, next.x, 1e-2f) << c.name << " glyph " << i;
            EXPECT_NEAR(end.y, next.y, 1e-2f) << c.name << " glyph " << i;
        }
        Object::Destroy(parent);
    }
}
