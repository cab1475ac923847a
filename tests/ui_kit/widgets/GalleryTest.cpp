// The widget gallery's section on labels, buttons and loops, built as the
// preview builds it over the shipped packs.
#include "WidgetFixture.h"

#include "engine/assets/Template.h"
#include "engine/storage/Files.h"
#include "engine/ui/canvas/Text.h"
#include "framework/LoaderAssetResolver.h"
#include "framework/MySystemHelper.h"
#include "ui_kit/UIComplex.h"

#include <string>

namespace {

// Builds one whole gallery section from the sample prefab on disk and checks its widgets together,
// at rest, after time has passed and after clicks. The fixture's set-up comes first, then the game
// clock restarts and the local pack is registered, all before BuildSection parses the prefab and
// instantiates it under the canvas. The test then reads captions by path through TextAt, so a
// change to node names in the prefab shows up here.
class GalleryTest : public spider::testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        MySystemHelper::Restart();
        auto local = engine::AssetPack::LoadFromFile(std::string(SPIDER_BINARY_DIR) +
                                                     "/Vospel-GooglePlay/local.assetbundle");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so nothing is built
        // without the pack.
        ASSERT_TRUE(local);
        engine::PackRegistry::Global().Add(local);
    }
    void TearDown() override {
        WidgetFixture::TearDown();
        MySystemHelper::Restart();
    }
    engine::GameObject* BuildSection() {
        auto text =
            engine::Files::ReadText(std::string(SPIDER_SOURCE_DIR) + "/content/samples/widget_gallery_labels.prefab");
        // A file that can't be read and one that can't be parsed both end as null here.
        auto parsed = text ? engine::Template::Parse(*text, "widget_gallery_labels.prefab") : nullptr;
        // ASSERT_NE needs a function returning void, so this one records the failure, returns null
        // and leaves the caller to stop.
        EXPECT_NE(parsed, nullptr);
        if (!parsed) return nullptr;
        Tarnwick::Helpers::LoaderAssetResolver assets;
        engine::TemplateLoader withPacks(&assets);
        engine::GameObject* root = withPacks.Instantiate(*parsed, canvas->transform());
        EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
        return root;
    }
    std::string TextAt(engine::GameObject* root, const char* path) {
        engine::GameObject* node = Child(root, path);
        auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        // A wrong path or a node without Text yields a readable mismatch instead of a null
        // dereference.
        return text ? text->text() : "(no text)";
    }
};

// What a player sees once the countdown has run out: every bound part
// filled, the greyed labels grey, the rich text laid out.
TEST_F(GalleryTest, TheLabelsSectionShowsEachWidgetWorking) {
    engine::GameObject* root = BuildSection();
    ASSERT_NE(root, nullptr);
    Step();
    EXPECT_EQ(TextAt(root, "numbers/coins/count"), "x1,500");
    EXPECT_EQ(TextAt(root, "numbers/wands/count"), "1,500");
    EXPECT_EQ(TextAt(root, "numbers/countdown/label"), "Ends in 00:03");
    EXPECT_EQ(TextAt(root, "controls/toggles/caption"), "Sound on, music off");
    EXPECT_EQ(TextAt(root, "controls/stars/caption"), "Rated 4 of 5");
    EXPECT_EQ(Child(root, "labels/grey_label")->GetComponent<engine::Text>()->color(),
              (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_GT(Child(root, "labels/rich_text/Content")->transform()->childCount(), 8);
    EXPECT_GT(Child(root, "labels/arc")->transform()->childCount(), 10);
    EXPECT_NE(root->transform()->FindChild("Gradient Plane"), nullptr);

    // 80 frames of 0.05 s make 4 s. A countdown of 3 s shows zero at 3 s but ends only at the tick
    // after it, so 3 s of frames would be too few for "Time is up".
    for (int i = 0; i < 4 * 20; ++i) Step(0.05);
    EXPECT_EQ(TextAt(root, "numbers/countdown/label"), "Ends in 00:00");
    EXPECT_EQ(TextAt(root, "numbers/countdown/caption"), "Time is up");
    EXPECT_TRUE(TextAt(root, "loops/frame_rate").starts_with("Render FPS: ")) << TextAt(root, "loops/frame_rate");

    driver->Click("controls/toggles/music");
    EXPECT_EQ(TextAt(root, "controls/toggles/caption"), "Sound on, music on");
    driver->Click("controls/stars/row/star2");
    EXPECT_EQ(TextAt(root, "controls/stars/caption"), "Rated 2 of 5");
}

}  // namespace
