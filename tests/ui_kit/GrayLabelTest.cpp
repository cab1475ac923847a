// Grey-capable labels as templates place them.
#include "engine/scene/template/TemplateLoader.h"
#include "engine/ui/UiTemplateTypes.h"
#include "engine/ui/canvas/Gradient.h"
#include "engine/ui/canvas/Outline.h"
#include "engine/ui/canvas/Shadow.h"
#include "engine/ui/canvas/Text.h"
#include "support/WorldFixture.h"
#include "ui_kit/UIGrayLabel.h"
#include "ui_kit/UILabel.h"

#include <typeinfo>

using Tarnwick::UI::UIs::UIGrayLabel;
using Tarnwick::UI::UIs::UILabel;

namespace {

// Compared with == after each restore, so the channels are written as byte / 255.0f: 0x4A is 74,
// about 0.290, and has to equal what the loader makes of "#4A3B36".
const engine::Color kBody{0x4A / 255.0f, 0x3B / 255.0f, 0x36 / 255.0f, 1};  // "#4A3B36"

class GrayLabelTest : public spider::testing::WorldFixture {
protected:
    // The templates name their components by type string, so the engine's UI types and both label
    // types have to be registered before a test calls Build.
    void SetUp() override {
        WorldFixture::SetUp();
        engine::RegisterUiComponents();
        UILabel::Register();
        UIGrayLabel::Register();
    }
    // A warning from the loader fails the test but the object is still returned, because the check
    // is an EXPECT and not an ASSERT.
    engine::GameObject* Build(const std::string& text) {
        engine::GameObject* go = loader.InstantiateText(text);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
        return go;
    }
    // Finds the component whose dynamic type is T itself. An Outline also answers to
    // engine::Shadow, so a plain lookup for the Shadow could return the Outline. Gives null when
    // there is no exact match.
    template <typename T>
    static T* Exactly(engine::GameObject* go) {
        for (T* c : go->GetComponents<T>()) {
            // typeid needs a reference to the object to see its dynamic type; applied to the
            // pointer it would give the pointer's static type.
            const engine::Component& component = *c;
            if (typeid(component) == typeid(T)) return c;
        }
        return nullptr;
    }
    engine::TemplateLoader loader;
};

TEST_F(GrayLabelTest, UILabelRestoresTheColourFirstSeenAndItsEffects) {
    engine::GameObject* go = Build(R"({"name": "label", "rectTransform": {}, "components": [
        {"type": "Text", "color": "#4A3B36"}, {"type": "UILabel"},
        {"type": "Gradient"}, {"type": "Outline"}, {"type": "Shadow"}]})");
    auto* label = go->GetComponent<UILabel>();
    auto* text = go->GetComponent<engine::Text>();
    text->SetColor(engine::Color::white());  // changed after the label woke: not the colour to restore
    label->SetGray(true);
    // With no colours in the template, grey is half on the three colour channels with alpha left
    // at 1.
    EXPECT_EQ(text->color(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    for (engine::Component* effect : std::initializer_list<engine::Component*>{
             Exactly<engine::Gradient>(go), Exactly<engine::Outline>(go), Exactly<engine::Shadow>(go)})
        EXPECT_FALSE(effect->enabled());
    label->SetGray(false);
    EXPECT_EQ(text->color(), kBody);
    for (engine::Component* effect : std::initializer_list<engine::Component*>{
             Exactly<engine::Gradient>(go), Exactly<engine::Outline>(go), Exactly<engine::Shadow>(go)})
        EXPECT_TRUE(effect->enabled());
}

// Here the template fills the Label field, and its two colours win over the Text's own: grey gives
// #00FF00, and the restore gives #FF0000 instead of the #4A3B36 the Text started with.
TEST_F(GrayLabelTest, ALabelSetInTheTemplateKeepsTheTemplatesColours) {
    engine::GameObject* go = Build(R"({"name": "label", "rectTransform": {}, "components": [
        {"type": "Text", "color": "#4A3B36"},
        {"type": "UILabel", "Label": ".", "font_default_color": "#FF0000", "gray_color": "#00FF00"}]})");
    auto* label = go->GetComponent<UILabel>();
    auto* text = go->GetComponent<engine::Text>();
    label->SetGray(true);
    EXPECT_EQ(text->color(), (engine::Color{0, 1, 0, 1}));
    label->SetGray(false);
    EXPECT_EQ(text->color(), (engine::Color{1, 0, 0, 1}));
}

TEST_F(GrayLabelTest, UIGrayLabelGreysToWhiteAndSwapsItsShadowLists) {
    // The lists refer to child objects by name. One child carries a Shadow and the other an
    // Outline, so the swap is tried on both kinds.
    engine::GameObject* go = Build(R"({"name": "label", "rectTransform": {},
        "components": [{"type": "Text", "color": "#4A3B36"},
                       {"type": "UIGrayLabel", "GrayShadows": ["grey_glow"], "NormalShadows": ["edge"]}],
        "children": [{"name": "grey_glow", "rectTransform": {}, "components": [{"type": "Shadow"}]},
                     {"name": "edge", "rectTransform": {}, "components": [{"type": "Outline"}]}]})");
    auto* label = go->GetComponent<UIGrayLabel>();
    auto* text = go->GetComponent<engine::Text>();
    engine::Shadow* glow = go->transform()->Find("grey_glow")->gameObject()->GetComponent<engine::Shadow>();
    // The "edge" child has an Outline, which is found here through its base type Shadow.
    engine::Shadow* edge = go->transform()->Find("edge")->gameObject()->GetComponent<engine::Shadow>();
    // Awake showed the normal look.
    EXPECT_FALSE(glow->enabled());
    EXPECT_TRUE(edge->enabled());
    label->SetGray(true);
    // Unlike UILabel, whose default grey is 0.5 per channel, this label turns its text white.
    EXPECT_EQ(text->color(), engine::Color::white());
    EXPECT_TRUE(glow->enabled());
    EXPECT_FALSE(edge->enabled());
    label->SetGray(false);
    EXPECT_EQ(text->color(), kBody);
    EXPECT_FALSE(glow->enabled());
    EXPECT_TRUE(edge->enabled());
}

}  // namespace
