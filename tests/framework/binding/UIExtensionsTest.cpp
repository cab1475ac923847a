// The counting label and the position of a character.
#include "BindingFixture.h"

#include "engine/core/Culture.h"
#include "engine/ui/canvas/Outline.h"
#include "engine/ui/canvas/Text.h"
#include "framework/UIExtensions.h"
#include "support/NearExpect.h"

using engine::Vector3;
using spider::testing::ExpectNear;
using Tarnwick::Extensions::UIExtensions;

namespace {

// Number grouping follows the current culture, which is shared state, so the fixture sets a known
// one and puts the former back.
class UIExtensionsTest : public spider::testing::BindingFixture {
protected:
    void SetUp() override {
        BindingFixture::SetUp();
        culture = engine::Culture::Current();
        engine::Culture::SetCurrent(engine::Culture::Get("en-US"));
    }
    void TearDown() override {
        engine::Culture::SetCurrent(culture);
        BindingFixture::TearDown();
    }
    // The size leaves ample room for the short test texts at font size 40, so a line breaks only
    // where the text says so.
    engine::Text* Label(const std::string& text) {
        engine::RectTransform* rect = UiChild(nullptr, "label");
        rect->SetSizeDelta({600, 300});
        engine::Text* label = rect->gameObject()->AddComponent<engine::Text>();
        label->SetFontSize(40);
        label->SetText(text);
        return label;
    }
    // Holds the culture to restore; the initial value is replaced in SetUp.
    engine::Culture culture = engine::Culture::Invariant();
};

TEST_F(UIExtensionsTest, DOTextCountsLinearlyInGroupedDigits) {
    engine::Text* label = Label("");
    UIExtensions::DOText(label, 0, 1234567, 1.0f);
    Step(0.5);
    // Half of 1234567 is 617283.5, shown as a whole number.
    EXPECT_EQ(label->text(), "617,284");
    Step(0.5);
    EXPECT_EQ(label->text(), "1,234,567");

    // These need 64 bits. A float near five billion moves in steps of 512, so counting in floats
    // would lose the difference of 10.
    UIExtensions::DOText(label, std::int64_t{5'000'000'000}, std::int64_t{5'000'000'010}, 1.0f);
    Step(1.0);
    EXPECT_EQ(label->text(), "5,000,000,010");
    // Without a label there is nothing to count on, and the returned tween is inactive.
    EXPECT_FALSE(UIExtensions::DOText(nullptr, 0, 10, 1.0f).IsActive());
}

TEST_F(UIExtensionsTest, PositionAtTextIsTheCentreOfTheCharactersGlyph) {
    // The tags are not shown and the space and the line break have no glyph, so seven shown
    // characters yield five glyphs.
    engine::Text* label = Label("ab <b>c</b>\nde");
    label->transform()->SetLocalPosition({100, 200, 0});
    label->transform()->SetLocalScale({2, 2, 1});
    const auto& glyphs = label->glyphs();  // a b c d e
    ASSERT_EQ(glyphs.size(), 5u);
    // Glyph positions are in the label's own space: the scale of 2 applies first, then the shift
    // of 100.
    auto centreX = [&](std::size_t g) { return 100 + 2 * (glyphs[g].origin.x + glyphs[g].advance / 2); };
    struct Case {
        int index;
        std::size_t glyph;
    };
    // Index n is character n - 1 of the shown text "ab c\nde".
    for (const Case& c : {Case{1, 0}, Case{2, 1}, Case{4, 2}, Case{7, 4}}) {
        // Index 4 is c, the third glyph, because the space at 3 counts as a character. Index 7 is
        // e, after the line break at 5.
        SCOPED_TRACE(c.index);
        const Vector3 at = UIExtensions::GetPosAtText(nullptr, label, c.index);
        EXPECT_NEAR(at.x, centreX(c.glyph), 1e-3);
        // Glyphs 0 to 2 are on the first line and compare with a at index 1; the others compare
        // with d at index 6.
        EXPECT_EQ(at.y, UIExtensions::GetPosAtText(nullptr, label, c.glyph < 3 ? 1 : 6).y) << "one height a line";
    }
    EXPECT_GT(UIExtensions::GetPosAtText(nullptr, label, 1).y, UIExtensions::GetPosAtText(nullptr, label, 6).y);
    // Nothing to point at: the label's origin.
    for (int index : {0, 3, 5, 8, -2}) {
        SCOPED_TRACE(index);
        ExpectNear(UIExtensions::GetPosAtText(nullptr, label, index), {100, 200, 0});
    }
    // An outline's copies come before the glyphs and change nothing.
    const Vector3 before = UIExtensions::GetPosAtText(nullptr, label, 7);
    label->gameObject()->AddComponent<engine::Outline>();
    ExpectNear(UIExtensions::GetPosAtText(nullptr, label, 7), before);
}

}  // namespace
