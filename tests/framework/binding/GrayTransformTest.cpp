// Greying a subtree out by a material name, and restoring it.
#include "BindingFixture.h"

#include "engine/assets/Material.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Outline.h"
#include "engine/ui/canvas/ParticleSystem.h"
#include "engine/ui/canvas/Shadow.h"
#include "engine/ui/canvas/Text.h"
#include "framework/TransformExtension.h"
#include "ui_kit/UIGrayLabel.h"
#include "ui_kit/UILabel.h"

using Tarnwick::Extensions::TransformExtension;
using Tarnwick::UI::UIs::UIGrayLabel;
using Tarnwick::UI::UIs::UILabel;

namespace {

// The normal text colour. It differs from white, so the caption's grey and normal states can be
// told apart.
const engine::Color kBody{0.29f, 0.23f, 0.21f, 1};

// Each kind of component that greying touches appears once in the tree: an image, a particle
// system, a plain label and a label with its own grey shadows. Two levels of nesting and an
// inactive node show how far the walk reaches.
class GrayTransformTest : public spider::testing::BindingFixture {
protected:
    // button (Image) -> { label (inactive: Text, UILabel, Outline, Shadow),
    //                     badge -> { caption (Text, UIGrayLabel), sparks (ParticleSystem) } }
    void SetUp() override {
        BindingFixture::SetUp();
        // The pack holds a material and a plain text, so a name can fail in two ways: no such
        // asset, or an asset that is no material.
        LoadPack("common.assetbundle", {{"materials/gray_material.mat", R"({"shader": "UI/Gray"})"},
                                        {"materials/not_a_material.txt", "text"}});
        button = UiChild(nullptr, "button");
        image = button->gameObject()->AddComponent<engine::Image>();
        engine::GameObject* label = UiChild(button, "label")->gameObject();
        // Stays inactive for the whole test, so a walk that skipped inactive nodes would miss it.
        label->SetActive(false);
        labelText = label->AddComponent<engine::Text>();
        labelText->SetColor(kBody);
        uiLabel = label->AddComponent<UILabel>();
        outline = label->AddComponent<engine::Outline>();
        shadow = label->AddComponent<engine::Shadow>();
        engine::Transform* badge = UiChild(button, "badge");
        // Set up as a template would, before the label wakes.
        engine::GameObject* caption = UiChild(badge, "caption")->gameObject();
        // Keeps the caption asleep until its text colour and both shadow lists are set; activating
        // it earlier would wake UIGrayLabel with empty lists.
        caption->SetActive(false);
        captionText = caption->AddComponent<engine::Text>();
        captionText->SetColor(kBody);
        grayOnly = caption->AddComponent<engine::Shadow>();
        normalOnly = caption->AddComponent<engine::Shadow>();
        grayLabel = caption->AddComponent<UIGrayLabel>();
        grayLabel->GrayShadows = {grayOnly};
        grayLabel->NormalShadows = {normalOnly};
        caption->SetActive(true);
        sparks = UiChild(badge, "sparks")->gameObject()->AddComponent<engine::ParticleSystem>();
    }

    // Checks the complete state of the tree for either outcome, so a restore that forgets one
    // component fails as surely as a grey-out that does.
    void ExpectGray(bool gray) {
        // Null when not grey. The particle system is compared with this same pointer below, so
        // both must share one material or both have none.
        const engine::Material* m = image->material().get();
        EXPECT_EQ(m != nullptr, gray);
        if (m) {
            EXPECT_EQ(m->renderMode(), engine::RenderMode::Grayscale);
        }
        EXPECT_EQ(sparks->material().get(), m);
        // Labels below, the inactive one included.
        EXPECT_EQ(labelText->color(), gray ? uiLabel->gray_color : kBody);
        // The plain label loses its outline and shadow while grey. The caption instead swaps one
        // shadow for the other, so exactly one of its two is enabled at any time.
        EXPECT_EQ(outline->enabled(), !gray);
        EXPECT_EQ(shadow->enabled(), !gray);
        EXPECT_EQ(captionText->color(), gray ? engine::Color::white() : kBody);
        EXPECT_EQ(grayOnly->enabled(), gray);
        EXPECT_EQ(normalOnly->enabled(), !gray);
    }

    engine::RectTransform* button = nullptr;
    engine::Image* image = nullptr;
    engine::Text* labelText = nullptr;
    UILabel* uiLabel = nullptr;
    engine::Outline* outline = nullptr;
    engine::Shadow* shadow = nullptr;
    engine::Text* captionText = nullptr;
    engine::Shadow* grayOnly = nullptr;
    engine::Shadow* normalOnly = nullptr;
    UIGrayLabel* grayLabel = nullptr;
    engine::ParticleSystem* sparks = nullptr;
};

TEST_F(GrayTransformTest, TheGreyMaterialGreysTheWholeSubtreeAndAnyOtherNameRestoresIt) {
    // The normal state must hold before the first call too, which means the caption's grey shadow
    // is already off once setup ends.
    ExpectGray(false);
    // Each restoring name after a grey-out: empty, naming nothing, naming no material.
    for (const char* restore : {"", "materials/missing.mat", "materials/not_a_material.txt"}) {
        SCOPED_TRACE(restore);
        // Greyed anew in each round; otherwise the second and third names would be tried on a tree
        // that is already normal.
        TransformExtension::SetGrayTransform(button, "materials/gray_material.mat");
        ExpectGray(true);
        TransformExtension::SetGrayTransform(button, restore);
        ExpectGray(false);
    }
}

TEST_F(GrayTransformTest, OnlyTheSubtreeChanges) {
    // Caption and sparks lie below badge; the button's image and the label lie outside it and must
    // keep their state.
    engine::Transform* badge = button->Find("badge");
    TransformExtension::SetGrayTransform(badge, "materials/gray_material.mat");
    EXPECT_EQ(image->material(), nullptr);
    EXPECT_EQ(labelText->color(), kBody);
    EXPECT_NE(sparks->material(), nullptr);
    EXPECT_EQ(captionText->color(), engine::Color::white());
    // Both calls accept a null root and have nothing to change.
    TransformExtension::SetGrayTransform(nullptr, "materials/gray_material.mat");
    TransformExtension::ShaderRecover(nullptr);
}

}  // namespace
