// Rich text, arc text, booster counts and the cycling display as templates place them.
#include "WidgetFixture.h"

#include "engine/core/Culture.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "support/NearExpect.h"
#include "ui_kit/LongNumberUI.h"
#include "ui_kit/Marquee.h"
#include "ui_kit/RichText.h"
#include "ui_kit/UIRoundLabel.h"
#include "ui_kit/XLongNumberUI.h"

#include <string>
#include <vector>

using Tarnwick::UI::UIs::LongNumberUI;
using Tarnwick::UI::UIs::Marquee;
using Tarnwick::UI::UIs::RichText;
using Tarnwick::UI::UIs::UIRoundLabel;
using Tarnwick::UI::UIs::XLongNumberUI;

namespace {

// Builds small templates from inline JSON, drives the text and number widgets through their own
// calls, and checks the nodes and texts that result. The marquee is the exception: it is driven by
// stepping frames alone. Widgets that copy templates are judged by their live children, leaving
// out nodes already being destroyed, so a rebuild can be checked without stepping a frame first.
// The number test also changes the current culture, which outlives a single widget, and puts it
// back at the end.
class LabelsTest : public spider::testing::WidgetFixture {
protected:
    // The live children of a node, each as "name" or "name:text".
    static std::vector<std::string> Children(engine::GameObject* node) {
        std::vector<std::string> out;
        for (engine::Transform* child : node->transform()->children()) {
            if (child->gameObject()->IsDestroying()) continue;
            std::string entry = child->name();
            // The colon is added even for an empty text, so "label(Clone):" is an empty label
            // while "blank(Clone)" has no Text at all.
            if (auto* text = child->gameObject()->GetComponent<engine::Text>()) entry += ":" + text->text();
            out.push_back(entry);
        }
        return out;
    }
};

// "Items" is inactive and holds one template per kind of piece; the copies go under "Content".
// "gold" is the only named style, which lets a test ask for one that isn't there.
constexpr const char* kRichText = R"({"name": "message", "rectTransform": {},
    "components": [{"type": "RichText"}],
    "children": [
      {"name": "Items", "active": false, "rectTransform": {}, "children": [
        {"name": "label", "rectTransform": {}, "components": [{"type": "Text"}]},
        {"name": "gold", "rectTransform": {}, "components": [{"type": "Text", "color": "#F7C23A"}]},
        {"name": "blank", "rectTransform": {}},
        {"name": "span", "rectTransform": {}},
        {"name": "img", "rectTransform": {}, "components": [{"type": "Image"}]}]},
      {"name": "Content", "rectTransform": {}, "components": [{"type": "HorizontalLayoutGroup"}]}]})";

// Setting the text twice: the first layout's children go, the second's come
// in order, each an active copy of its template; a style "Items" lacks
// shows in the plain label, an image takes its sprite by name.
TEST_F(LabelsTest, RichTextBuildsItsChildrenFromTheItemsTemplates) {
    engine::GameObject* message = Build(kRichText);
    auto* rich = message->GetComponent<RichText>();
    engine::GameObject* content = Child(message, "Content");
    rich->text("old words");
    // A space splits text into label, blank, label, so "Win " gives "Win", a blank and an empty
    // label. The newline does the same with a span in the middle. The style "red" has no template,
    // so "now" lands in a plain label. That makes twelve children.
    rich->text("Win <label=gold>big</label> <img=icon_star.png>\n<label=red>now</label>");
    EXPECT_EQ(Children(content),
              (std::vector<std::string>{"label(Clone):Win", "blank(Clone)", "label(Clone):", "gold(Clone):big",
                                        "label(Clone):", "blank(Clone)", "label(Clone):", "img(Clone)",
                                        "label(Clone):", "span(Clone)", "label(Clone):", "label(Clone):now"}));
    for (engine::Transform* child : content->transform()->children())
        if (!child->gameObject()->IsDestroying()) {
            EXPECT_TRUE(child->gameObject()->activeInHierarchy());
        }
    // The first text had no image, so this name can only match the copy made by the second.
    auto* image = content->transform()->Find("img(Clone)")->gameObject()->GetComponent<engine::Image>();
    ASSERT_NE(image->sprite(), nullptr);
    Step();
    // The count is taken again after a frame, to show that the new children outlast the removal of
    // the old ones.
    EXPECT_EQ(Children(content).size(), 12u);
}

TEST_F(LabelsTest, AnImageThatCannotBeFoundLeavesTheImageEmpty) {
    engine::GameObject* message = Build(kRichText);
    message->GetComponent<RichText>()->text("<img=no_such_picture.png>");
    engine::GameObject* content = Child(message, "Content");
    // The texts before and after the tag are empty, yet each still makes a label; the image node
    // is made even though its sprite stays null.
    EXPECT_EQ(Children(content), (std::vector<std::string>{"label(Clone):", "img(Clone)", "label(Clone):"}));
    EXPECT_EQ(content->transform()->Find("img(Clone)")->gameObject()->GetComponent<engine::Image>()->sprite(),
              nullptr);
}

// The letter template rests at the origin with the turning point 500 below it, so the radius is
// 500 and neighbouring letters stand 10 degrees apart.
constexpr const char* kArc = R"({"name": "arc", "rectTransform": {},
    "components": [{"type": "UIRoundLabel", "prefab_label": "letter", "point": [0, -500, 0],
                    "single_angle": 10, "text": "ABC"}],
    "children": [{"name": "letter", "active": false, "rectTransform": {"anchoredPosition": [0, 0]},
                  "components": [{"type": "Text"}]}]})";

// The template shows its text when it wakes; letters turn about the point,
// the first furthest anticlockwise; a new text replaces the letters and the
// inactive template stays.
TEST_F(LabelsTest, ArcTextTurnsEachLetterAboutThePoint) {
    engine::GameObject* arc = Build(kArc);
    auto* round = arc->GetComponent<UIRoundLabel>();
    struct Letter {
        const char* text;
        float angle;  // degrees, anticlockwise
    };
    auto letters = [arc] {
        std::vector<engine::Transform*> out;
        // The inactive template is a child too, so only active nodes count as letters.
        for (engine::Transform* child : arc->transform()->children())
            if (child->gameObject()->activeSelf() && !child->gameObject()->IsDestroying()) out.push_back(child);
        return out;
    };
    auto expect = [&](const std::vector<Letter>& want) {
        std::vector<engine::Transform*> got = letters();
        // Guards the indexing below. A mismatch leaves only this lambda, and the test carries on
        // after the call.
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(got[i]->gameObject()->GetComponent<engine::Text>()->text(), want[i].text);
            // For "A" at 10 degrees, x is -500 * sin(10°), about -86.8, and y is -500 + 500 *
            // cos(10°), about -7.6.
            const float rad = want[i].angle * 3.14159265f / 180;
            // The letter stood 500 above the point; turned anticlockwise it moves left.
            EXPECT_NEAR(got[i]->localPosition().x, -500 * std::sin(rad), 0.01f) << want[i].text;
            EXPECT_NEAR(got[i]->localPosition().y, -500 + 500 * std::cos(rad), 0.01f) << want[i].text;
            float z = got[i]->localEulerAngles().z;
            // Angles above 180 are brought back to negative ones: "C" reads as 350 and becomes
            // -10.
            if (z > 180) z -= 360;
            EXPECT_NEAR(z, want[i].angle, 0.01f) << want[i].text;
        }
    };
    // The arc is centred on the upright: three letters at 10 degrees apart run from 10 to -10, and
    // a single one stands at 0.
    expect({{"A", 10}, {"B", 0}, {"C", -10}});
    // "é" is more than one byte in UTF-8 but must give one letter; splitting by bytes would fail
    // the size check.
    round->SetContent("é");
    expect({{"é", 0}});
    EXPECT_EQ(round->content(), "é");
    round->SetContent("");
    EXPECT_TRUE(letters().empty());
    EXPECT_FALSE(Child(arc, "letter")->activeSelf());
}

TEST_F(LabelsTest, BoosterCountsGroupThousandsInTheCurrentCulture) {
    // The three rows differ in where the Text is: on a child named "label", on the widget's own
    // object, and nowhere.
    engine::GameObject* row = Build(R"({"name": "row", "rectTransform": {}, "children": [
        {"name": "long", "rectTransform": {}, "components": [{"type": "LongNumberUI"}],
         "children": [{"name": "label", "rectTransform": {}, "components": [{"type": "Text"}]}]},
        {"name": "x", "rectTransform": {}, "components": [{"type": "XLongNumberUI"}, {"type": "Text"}]},
        {"name": "bare", "rectTransform": {}, "components": [{"type": "XLongNumberUI"}]}]})");
    // Kept as a copy and restored after the loop. The checks in between are EXPECTs, which don't
    // return early, so a failed one can't skip the restore.
    const engine::Culture before = engine::Culture::Current();
    struct Case {
        const char* culture;
        int number;
        std::string longText, xText;
    };
    // Taken from the culture itself, because the French separator is not an ordinary space and is
    // easily mistyped in a literal.
    const std::string frGroup = engine::Culture::Get("fr-FR").groupSeparator;
    const Case cases[] = {{"en-US", 1500, "1,500", "x1,500"},
                          {"en-US", 0, "0", "x0"},
                          {"en-US", 1234567, "1,234,567", "x1,234,567"},
                          {"fr-FR", 1500, "1" + frGroup + "500", "x1" + frGroup + "500"}};
    for (const Case& c : cases) {
        // Must come before the updates, since the expected separators are those of the culture
        // current when they run.
        engine::Culture::SetCurrent(engine::Culture::Get(c.culture));
        BoosterConfig booster;
        booster.booster = "booster_coins";
        booster.number = c.number;
        Child(row, "long")->GetComponent<LongNumberUI>()->UpdateNumberUI(booster);
        Child(row, "x")->GetComponent<XLongNumberUI>()->UpdateNumberUI(booster);
        Child(row, "bare")->GetComponent<XLongNumberUI>()->UpdateNumberUI(booster);  // no text: nothing
        EXPECT_EQ(Child(row, "long/label")->GetComponent<engine::Text>()->text(), c.longText);
        EXPECT_EQ(Child(row, "x")->GetComponent<engine::Text>()->text(), c.xText);
    }
    engine::Culture::SetCurrent(before);
}

// Start shows the next child, then the next at once, then one every duration.
TEST_F(LabelsTest, MarqueeCyclesItsChildren) {
    engine::GameObject* marquee = Build(R"({"name": "marquee", "rectTransform": {},
        "components": [{"type": "Marquee", "duration": 0.5}],
        "children": [{"name": "a", "rectTransform": {}}, {"name": "b", "rectTransform": {}},
                     {"name": "c", "rectTransform": {}}]})");
    // Joins the names of all active children, so two shown at once would read as "ab" and none as
    // an empty string; either fails the comparison.
    auto shown = [marquee] {
        std::string out;
        for (engine::Transform* child : marquee->transform()->children())
            if (child->gameObject()->activeSelf()) out += child->name();
        return out;
    };
    struct Instant {
        double at;
        const char* shown;
    };
    // From "a", the two moves at the start pass "b" and reach "c", which is why "c" comes first.
    // The later instants sit about 0.1 s after each change, clear of the frame on which it
    // happens.
    const Instant timeline[] = {{0.1, "c"}, {0.45, "c"}, {0.6, "a"}, {1.1, "b"}, {1.6, "c"}, {2.1, "a"}};
    double now = 0;
    for (const Instant& i : timeline) {
        // The small margin absorbs rounding in the summed 0.05 steps, which could otherwise run
        // one frame too many.
        while (now + 1e-9 < i.at) {
            Step(0.05);
            now += 0.05;
        }
        EXPECT_EQ(shown(), i.shown) << "at " << i.at;
    }
    // Four timed moves from "c" go through "a", "b" and "c" back to "a", the child at index 0.
    EXPECT_EQ(marquee->GetComponent<Marquee>()->show_dex, 0);
}

}  // namespace
