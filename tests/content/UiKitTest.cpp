// The interface kit: the pictures later screens build on, and the slice
// sidecars the sprite loader reads.
#include <gtest/gtest.h>

#include "ContentFiles.h"

namespace content_test {
namespace {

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
    const auto e = LookupIn("common.assetbundle", kUi + name);
    ASSERT_TRUE(e.has_value()) << name;
    EXPECT_TRUE(PngSize(e->file).has_value()) << name;
  }
  // Booster pictures are found as "icon_" + booster id + ".png".
  for (const char* booster : {"booster_coins", "booster_magic"})
    EXPECT_TRUE(Lookup(std::string("icon_") + booster + ".png").has_value()) << booster;
}

TEST(UiKit, EverySliceSidecarFitsItsPicture) {
  int sidecars = 0;
  for (const auto& p : Packs())
    for (const auto& e : p.entries) {
      const std::string suffix = ".png.meta.json";
      if (e.path.size() <= suffix.size() || e.path.substr(e.path.size() - suffix.size()) != suffix) continue;
      ++sidecars;
      SCOPED_TRACE(e.path);
      const std::string png = e.path.substr(0, e.path.size() - 10);
      const auto pic = LookupIn(p.name, png);
      ASSERT_TRUE(pic.has_value()) << "sidecar without its picture";
      const auto size = PngSize(pic->file);
      ASSERT_TRUE(size.has_value());
      const auto meta = ReadJson(e.file);
      const auto& b = meta.at("border");
      ASSERT_EQ(b.size(), 4u);
      for (const auto& v : b) EXPECT_GE(v.get<int>(), 0);
      // left + right and bottom + top leave a middle to stretch.
      EXPECT_LT(b[0].get<int>() + b[2].get<int>(), size->w);
      EXPECT_LT(b[1].get<int>() + b[3].get<int>(), size->h);
      const auto& pivot = meta.at("pivot");
      ASSERT_EQ(pivot.size(), 2u);
      for (const auto& v : pivot) {
        EXPECT_GE(v.get<double>(), 0.0);
        EXPECT_LE(v.get<double>(), 1.0);
      }
    }
  EXPECT_GT(sidecars, 0);
}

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

}  // namespace
}  // namespace content_test
