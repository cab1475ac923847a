// The interface kit: the pictures later screens build on, the slice
// sidecars the sprite loader reads, and the kit's templates.
#include <gtest/gtest.h>

#include "ContentFiles.h"
#include "ContentResolver.h"
#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/scene/template/TemplateLoader.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/UiTemplateTypes.h"

#include <set>

namespace content_test {
namespace {

// Checks the interface kit in two ways. The plain tests look at pack entries alone: that pictures
// exist and that slice sidecars agree with them. The fixture tests build templates into engine
// objects, reach their parts by path, and compare sizes, sprites and texts with the style.
// Component types have to be registered before a template is built, which the fixture does in
// SetUp. Each test gets its own log, world and resolver, so the warnings and missing fonts it
// counts come from its own work.
const std::string kUi = "assets/builds/common/ui/";

TEST(UiKit, KitPicturesExist) {
  for (const char* name :
       {"panel.png", "panel_shadow.png", "panel_header.png", "panel_inset.png", "toast_bg.png", "button_primary.png",
        "button_primary_pressed.png", "button_primary_disabled.png", "button_secondary.png",
        "button_secondary_pressed.png", "button_secondary_disabled.png", "button_close.png",
        "button_close_pressed.png", "bar_settings.png", "bar_daily_bonus.png", "bar_wand.png", "bar_themes.png",
        "bar_missions.png", "bar_new_game.png", "bar_hint.png", "bar_undo.png", "icon_booster_coins.png",
        "icon_booster_magic.png", "icon_star.png", "red_dot.png", "check.png", "lock.png", "arrow_left.png",
        "arrow_right.png", "arrow_up.png", "arrow_down.png", "baidi.png"}) {
    // The lookup is bound to the common pack, so a picture of the same name in another pack does
    // not count.
    const auto e = LookupIn("common.assetbundle", kUi + name);
    ASSERT_TRUE(e.has_value()) << name;
    EXPECT_TRUE(PngSize(e->file).has_value()) << name;
  }
  // Booster pictures are found as "icon_" + booster id + ".png".
  for (const char* booster : {"booster_coins", "booster_magic"})
    EXPECT_TRUE(Lookup(std::string("icon_") + booster + ".png").has_value()) << booster;
}

TEST(UiKit, EverySliceSidecarFitsItsPicture) {
  // Counts the sidecars found, so that the test cannot pass by finding none.
  int sidecars = 0;
  for (const auto& p : Packs())
    for (const auto& e : p.entries) {
      const std::string suffix = ".png.meta.json";
      // The name must be longer than the suffix, which also keeps the subtraction from wrapping on
      // short paths.
      if (e.path.size() <= suffix.size() || e.path.substr(e.path.size() - suffix.size()) != suffix) continue;
      ++sidecars;
      SCOPED_TRACE(e.path);
      // Cuts the ten characters of ".meta.json" and keeps ".png": "panel.png.meta.json" becomes
      // "panel.png".
      const std::string png = e.path.substr(0, e.path.size() - 10);
      // The picture must be in the same pack as its sidecar.
      const auto pic = LookupIn(p.name, png);
      ASSERT_TRUE(pic.has_value()) << "sidecar without its picture";
      const auto size = PngSize(pic->file);
      ASSERT_TRUE(size.has_value());
      const auto meta = ReadJson(e.file);
      // The four values are in the order left, bottom, right, top, as the sums below show.
      const auto& b = meta.at("border");
      ASSERT_EQ(b.size(), 4u);
      // Negative values are refused one by one, since a negative side could hide an oversized
      // opposite side in the sums below. For a picture 40 wide, borders of 20 and 20 leave nothing
      // to stretch and fail, while 19 and 20 leave one pixel and pass.
      for (const auto& v : b) EXPECT_GE(v.get<int>(), 0);
      // left + right and bottom + top leave a middle to stretch.
      EXPECT_LT(b[0].get<int>() + b[2].get<int>(), size->w);
      EXPECT_LT(b[1].get<int>() + b[3].get<int>(), size->h);
      // The pivot is a fraction of the picture's size on each axis, with both ends, 0 and 1,
      // allowed.
      const auto& pivot = meta.at("pivot");
      ASSERT_EQ(pivot.size(), 2u);
      for (const auto& v : pivot) {
        EXPECT_GE(v.get<double>(), 0.0);
        EXPECT_LE(v.get<double>(), 1.0);
      }
    }
  EXPECT_GT(sidecars, 0);
}

// Only the presence of the sidecar is checked here; its numbers are covered by the test above,
// which visits every sidecar in the packs.
TEST(UiKit, StretchedPicturesHaveSidecars) {
  // Shadows grow with their columns; bars span the screen.
  for (const auto& [pack, path] : std::vector<std::pair<std::string, std::string>>{
           {"common.assetbundle", "Assets/Builds/common/textures/poker_shadow.png"},
           {"common.assetbundle", kUi + "panel.png"},
           {"common.assetbundle", kUi + "button_primary.png"},
           {"common.assetbundle", kUi + "toast_bg.png"},
           {"theme_skins_1.assetbundle", "assets/builds/themes/play_theme_skins/theme_skins_1/bottom_bar.png"}})
    EXPECT_TRUE(LookupIn(pack, path + ".meta.json").has_value()) << path;
}

// Holds what is needed to build a template and small helpers to inspect the result. Member order
// matters: the resolver is declared before the loader that keeps its address, so it is constructed
// first and destroyed last.
class KitTemplates : public ::testing::Test {
 protected:
  void SetUp() override { engine::RegisterUiComponents(); }
  // Built from its file in the common pack (or a path below content/).
  engine::GameObject* Build(const std::string& file) {
    // A name without a slash is looked up in the common pack; a name with one skips the lookup and
    // is read below the content folder. A plain name missing from the pack also falls back to that
    // folder.
    const auto e = file.find('/') == std::string::npos ? LookupIn("common.assetbundle", kUi + file) : std::nullopt;
    const fs::path path = e ? e->file : ContentDir() / file;
    auto t = engine::Template::Parse(ReadFile(path), file);
    // A template that does not parse gives null, so callers assert on the result before using it.
    return t ? loader.Instantiate(*t) : nullptr;
  }
  static engine::GameObject* At(engine::GameObject* root, const std::string& path) {
    // Find takes a path of child names separated by slashes, starting below root. The root itself
    // must not be null.
    engine::Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
  }
  static std::string TextAt(engine::GameObject* root, const std::string& path) {
    engine::GameObject* go = At(root, path);
    const auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    // The marker turns a missing object or component into a readable mismatch instead of a null
    // access.
    return text ? text->text() : "<no text>";
  }
  static bool ButtonAt(engine::GameObject* root, const std::string& path) {
    engine::GameObject* go = At(root, path);
    return go && go->GetComponent<engine::Button>();
  }
  // A white bold label of the given size, as the style asks.
  static void ExpectLabel(engine::GameObject* go, int size) {
    // These assertions leave only this helper, not the test that called it, so the caller goes on
    // after a failure. They also require the function to return void.
    ASSERT_NE(go, nullptr);
    const auto* text = go->GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->fontSize(), size);
    EXPECT_EQ(text->fontStyle(), engine::Text::FontStyle::Bold);
    EXPECT_EQ(text->color(), (engine::Color{1, 1, 1, 1}));
    // A label that took raycasts could catch the press meant for the button around it.
    EXPECT_FALSE(text->raycastTarget());
  }

  engine::LogCapture log;
  engine::World world;
  ContentResolver resolver;
  engine::TemplateLoader loader{&resolver};
};

TEST_F(KitTemplates, ButtonsAreSizedAndLabelledAsTheStyleSays) {
  for (const char* kind : {"primary", "secondary"}) {
    SCOPED_TRACE(kind);
    engine::GameObject* b = Build(std::string("kit_button_") + kind + ".prefab");
    ASSERT_NE(b, nullptr);
    const engine::Vector2 size = b->rectTransform()->sizeDelta();
    EXPECT_EQ(size.y, 104) << "96 px of face and an 8 px lip";
    EXPECT_GE(size.x, 280);
    ASSERT_NE(b->GetComponent<engine::Button>(), nullptr);
    // The sprite is derived from the kind: "primary" must show button_primary.png.
    EXPECT_EQ(b->GetComponent<engine::Image>()->sprite()->name, std::string("button_") + kind + ".png");
    // Sliced drawing keeps the corners at their size when a button is made wider than its picture.
    EXPECT_EQ(b->GetComponent<engine::Image>()->type(), engine::Image::Type::Sliced);
    ExpectLabel(At(b, "label"), 44);
  }
  engine::GameObject* close = Build("kit_button_close.prefab");
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->rectTransform()->sizeDelta(), (engine::Vector2{88, 88}));
  EXPECT_NE(close->GetComponent<engine::Button>(), nullptr);
  EXPECT_EQ(close->GetComponent<engine::Image>()->sprite()->name, "button_close.png");
  // The log starts empty with the fixture, so this covers all three buttons built above.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
  EXPECT_TRUE(resolver.missingFonts.empty());
}

TEST_F(KitTemplates, PanelHasItsHeaderTitleAndTheKitsCloseButton) {
  engine::GameObject* panel = Build("kit_panel.prefab");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(At(panel, "background")->GetComponent<engine::Image>()->sprite()->name, "panel.png");
  EXPECT_EQ(At(panel, "header")->GetComponent<engine::Image>()->sprite()->name, "panel_header.png");
  ExpectLabel(At(panel, "header/title"), 56);
  // Asserted because the next line uses the object without a null check.
  ASSERT_TRUE(ButtonAt(panel, "close_button"));
  EXPECT_EQ(At(panel, "close_button")->rectTransform()->sizeDelta(), (engine::Vector2{88, 88})) << "the kit's close button, nested";
  EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
}

// The sample screen reuses the kit: every nested name is found and the
// overrides land.
TEST_F(KitTemplates, TheSampleScreenBuildsFromTheKit) {
  // The slash in the name makes Build read this file from the content folder instead of the pack.
  engine::GameObject* screen = Build("samples/kit_sample.prefab");
  ASSERT_NE(screen, nullptr);
  // These paths run through nested templates, so a renamed child in the kit shows up here as "<no
  // text>".
  EXPECT_EQ(TextAt(screen, "panel/header/title"), "Interface kit");
  EXPECT_EQ(TextAt(screen, "panel/ok_button/label"), "Play");
  EXPECT_EQ(TextAt(screen, "panel/cancel_button/label"), "Later");
  EXPECT_TRUE(ButtonAt(screen, "panel/ok_button"));
  EXPECT_TRUE(ButtonAt(screen, "panel/close_button"));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
  EXPECT_TRUE(resolver.missingFonts.empty());
}

}  // namespace
}  // namespace content_test
