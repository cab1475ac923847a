// The gallery's section on cameras and a wave, built from its template over the shipped interface pack.
#include "engine/assets/Template.h"
#include "engine/scene/template/TemplateLoader.h"
#include "engine/storage/Files.h"
#include "engine/ui/canvas/Camera.h"
#include "engine/ui/canvas/MeshFilter.h"
#include "engine/ui/canvas/RawImage.h"
#include "framework/LoaderAssetResolver.h"
#include "ui_kit/RenderGallerySection.h"
#include "ui_kit/widgets/WidgetFixture.h"

#include <string>

using namespace engine;
using Tarnwick::UI::UIs::RenderGallerySection;

namespace {

// Adds one theme pack to what the widget fixture prepares, then offers two helpers: one builds the
// section under the fixture's canvas, the other finds objects at the top of the world.
class RenderGalleryTest : public spider::testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // The card's picture comes with its theme.
        auto theme = AssetPack::LoadFromFile(std::string(SPIDER_BINARY_DIR) +
                                             "/Vospel-GooglePlay/poker_backgrounds_poker_back_1.assetbundle");
        // A fatal failure in SetUp makes gtest skip the test body, so the section isn't built
        // without its picture.
        ASSERT_TRUE(theme);
        PackRegistry::Global().Add(theme);
    }
    // Gives null when the file can't be read or its text doesn't parse, so the caller has to check
    // the result before using it.
    GameObject* BuildSection() {
        auto text = Files::ReadText(std::string(SPIDER_SOURCE_DIR) + "/content/samples/widget_gallery_render.prefab");
        auto parsed = text ? Template::Parse(*text, "widget_gallery_render.prefab") : nullptr;
        // The loader holds a pointer to this resolver, so the resolver is declared first and
        // outlives it.
        Tarnwick::Helpers::LoaderAssetResolver assets;
        TemplateLoader sectionLoader(&assets);
        GameObject* root = parsed ? sectionLoader.Instantiate(*parsed, canvas->transform()) : nullptr;
        // One frame runs before the section is handed back; the test inspects the moved stage and
        // the textures without stepping again.
        Step();
        return root;
    }
    // Looks at root objects only, so a stage still nested in the section isn't found. One marked
    // for destruction counts as gone.
    GameObject* Root(const std::string& name) const {
        for (Transform* t : world->RootTransforms())
            if (t->gameObject()->name() == name && !t->gameObject()->IsDestroying()) return t->gameObject();
        return nullptr;
    }
};

// The stage leaves the interface with its cameras, whose pictures the two
// raw images show; it goes with the section.
TEST_F(RenderGalleryTest, StageCamerasFeedTheRawImagesAndGoWithTheSection) {
    GameObject* root = BuildSection();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(root->transform()->Find(RenderGallerySection::StagePath), nullptr) << "moved out";
    GameObject* stage = Root("stage");
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->transform()->position(), RenderGallerySection::StagePosition);
    auto* pinwheel = stage->transform()->Find("pinwheel")->gameObject()->GetComponent<MeshFilter>();
    ASSERT_TRUE(pinwheel->mesh());
    EXPECT_FALSE(pinwheel->mesh()->triangles.empty());

    auto* camera = stage->transform()->Find("camera")->gameObject()->GetComponent<Camera>();
    auto* camera3d = stage->transform()->Find("camera3d")->gameObject()->GetComponent<Camera>();
    auto* view = root->transform()->Find("render/view")->gameObject()->GetComponent<RawImage>();
    auto* screenView = root->transform()->Find("screen/view")->gameObject()->GetComponent<RawImage>();
    ASSERT_TRUE(camera->targetTexture());
    // Both sides must be the very same texture, not two of equal content.
    EXPECT_EQ(view->texture(), camera->targetTexture()->texture());
    ASSERT_TRUE(camera3d->targetTexture());
    EXPECT_EQ(screenView->texture(), camera3d->targetTexture()->texture());
    EXPECT_EQ(camera3d->targetTexture()->width(), Screen::width());
    ASSERT_TRUE(camera3d->imageMaterial());
    EXPECT_EQ(camera3d->imageMaterial()->renderMode(), RenderMode::Grayscale);

    // The stage is no longer a child of the section, so destroying the section doesn't reach it
    // through the hierarchy; the section has to take it along itself.
    Object::Destroy(root);
    Step();
    EXPECT_EQ(Root("stage"), nullptr);
}

}  // namespace
