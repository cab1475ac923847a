/*
 * Builds the widget gallery's scroll section from its template over the shipped interface pack,
 * then checks what it shows at start and when a picture waits in the data folder. SetUp fills the
 * global pack registry and points the application's data path at a temporary folder; TearDown puts
 * the saved facts back and empties the registry. A file the section should find has to be written
 * before Build, which instantiates the template and steps the world once.
 */
#include "ScrollFixture.h"

#include "engine/assets/ImageCodec.h"
#include "engine/assets/AssetPack.h"
#include "engine/assets/PackRegistry.h"
#include "engine/platform/Application.h"
#include "engine/assets/Template.h"
#include "engine/scene/template/TemplateLoader.h"
#include "engine/storage/Files.h"
#include "engine/ui/canvas/Text.h"
#include "framework/LoaderAssetResolver.h"
#include "support/TempFolder.h"
#include "ui_kit/ScrollGallerySection.h"
#include "ui_kit/UIPageView.h"

#include <string>

using namespace engine;
using Tarnwick::UI::UIs::ScrollGallerySection;
using Tarnwick::UI::UIs::UIPageView;

namespace {

// The gallery's section as the preview builds it, over the shipped interface pack.
class GallerySectionTest : public spider::testing::ScrollFixture {
protected:
    void SetUp() override {
        ScrollFixture::SetUp();
        PackRegistry::Global().Clear();
        auto pack = AssetPack::LoadFromFile(std::string(SPIDER_BINARY_DIR) + "/Vospel-GooglePlay/common.assetbundle");
        ASSERT_TRUE(pack);
        PackRegistry::Global().Add(pack);
        // Kept before Configure replaces them, so that TearDown can restore them; the copy made
        // next differs only in its data path.
        facts = Application::Facts();
        ApplicationFacts ours = facts;
        ours.persistentDataPath = data.Path();
        Application::Configure(ours);
    }
    void TearDown() override {
        Application::Configure(facts);
        PackRegistry::Global().Clear();
        ScrollFixture::TearDown();
    }

    // Gives null when the template can't be read or parsed, so callers test the result before
    // using it. The step is taken in either case.
    GameObject* Build() {
        auto text = Files::ReadText(std::string(SPIDER_SOURCE_DIR) + "/content/samples/widget_gallery_scroll.prefab");
        auto parsed = text ? Template::Parse(*text, "widget_gallery_scroll.prefab") : nullptr;
        Tarnwick::Helpers::LoaderAssetResolver assets;
        TemplateLoader loader(&assets);
        GameObject* root = parsed ? loader.Instantiate(*parsed, canvas->transform()) : nullptr;
        Step();
        return root;
    }
    // A missing object and an object without a Text both give "(none)", so a wrong path fails as a
    // readable mismatch. The root itself must not be null.
    std::string TextAt(GameObject* root, const std::string& path) const {
        Transform* t = root->transform()->Find(path);
        Text* label = t ? t->gameObject()->GetComponent<Text>() : nullptr;
        return label ? label->text() : "(none)";
    }

    spider::test::TempFolder data;
    ApplicationFacts facts;
};

}  // namespace

TEST_F(GallerySectionTest, ItStartsOnTheMiddlePageWithItsSteppersSetAndNoPictureYet) {
    GameObject* root = Build();
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->GetComponent<ScrollGallerySection>(), nullptr);
    auto* pages = root->transform()->Find("pages")->gameObject()->GetComponent<UIPageView>();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->GetChildCount(), 3);
    // Page indexes count from 0 while the caption counts from 1, so index 1 reads as page 2.
    EXPECT_EQ(pages->PageIndex(), 1);
    EXPECT_EQ(TextAt(root, "pages_caption"), "Page 2 of 3");
    EXPECT_EQ(TextAt(root, "steppers/count/stepper/value"), "3");
    EXPECT_EQ(TextAt(root, "steppers/suits/stepper/value"), "Two suits");
    EXPECT_EQ(TextAt(root, "picture/caption"), "No picture of yours yet");
    EXPECT_FALSE(root->transform()->Find("picture/frame/image")->gameObject()->activeSelf());
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "unknown"));
}

TEST_F(GallerySectionTest, APersonalPictureInTheDataFolderIsShown) {
    // Four bytes a pixel, 18 * 32 * 4 = 2304 in all. Width and height differ, so swapping them
    // would fail the size check below.
    DecodedImage picture{18, 32, std::vector<std::uint8_t>(18 * 32 * 4, 90)};
    ASSERT_TRUE(Files::ReplaceWhole(data / ScrollGallerySection::PictureName, *ImageCodec::EncodePng(picture)));
    GameObject* root = Build();
    ASSERT_NE(root, nullptr);
    GameObject* image = root->transform()->Find("picture/frame/image")->gameObject();
    EXPECT_TRUE(image->activeSelf());
    const auto& sprite = image->GetComponent<Image>()->sprite();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->size(), (Vector2{18, 32}));
    EXPECT_EQ(TextAt(root, "picture/caption"), "From your data folder");
}
