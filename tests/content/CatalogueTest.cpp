// The theme catalogue read with its own rules: every line names pictures and
// packs that exist, the face styles of the older theme model match it, and
// every face style holds all the pictures the card view asks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

#include "ContentFiles.h"
#include "engine/assets/ImageCodec.h"

namespace content_test {
namespace {

const std::string kConfig = "assets/builds/config/";

// Catalogue lines: split at line feeds and commas, lines with too few fields skipped.
std::vector<std::vector<std::string>> CatalogueLines(const std::string& file, size_t min_fields) {
  std::vector<std::vector<std::string>> rows;
  for (const auto& line : SplitLines(Text(kConfig + file))) {
    auto fields = Split(line, ',');
    if (fields.size() >= min_fields) rows.push_back(fields);
  }
  return rows;
}

std::string Stem(const std::string& file) {
  std::string name = file.substr(file.rfind('/') + 1);
  return name.substr(0, name.rfind('.'));
}

bool IsHtmlColor(const std::string& c) {
  static const std::regex hex("#([0-9A-Fa-f]{3}|[0-9A-Fa-f]{4}|[0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})");
  return std::regex_match(c, hex);
}

TEST(Catalogue, FilesHaveNoHeaderBomCarriageReturnOrPaddedIds) {
  // Identifiers are taken unchanged, so any of these would break matching.
  for (const char* file : {"theme_poker_background_config.csv", "theme_play_background_config.csv",
                           "theme_poker_front_config.csv", "theme_skins.csv", "poker_paths_config.csv"}) {
    SCOPED_TRACE(file);
    const std::string text = Text(kConfig + file);
    EXPECT_NE(text.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(text.find('\r'), std::string::npos);
    for (const auto& row : CatalogueLines(file, 2)) {
      EXPECT_TRUE(ParseInt(row[0]).has_value()) << "'" << row[0] << "'";
      EXPECT_EQ(row[0], Trim(row[0]));
    }
  }
}

TEST(Catalogue, CardBacksNameTheirPicturesInTheirPacks) {
  const auto rows = CatalogueLines("theme_poker_background_config.csv", 2);
  ASSERT_GE(rows.size(), 2u);  // the older theme record probes back 2
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string file = Trim(rows[i][1]);
    EXPECT_EQ(rows[i][0], std::to_string(i + 1));
    // The tab asks for "poker_back_<id>.png"; the table for poker_back_<n> of the back style.
    EXPECT_EQ(file, "poker_back_" + rows[i][0] + ".png");
    const auto e = LookupIn("poker_backgrounds_" + Stem(file) + ".assetbundle",
                            "assets/builds/themes/poker_backgrounds/" + file);
    ASSERT_TRUE(e.has_value()) << file;
    const auto size = PngSize(e->file);
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->w, 102);
    EXPECT_EQ(size->h, 145);
  }
}

TEST(Catalogue, TableBackgroundsAndThumbnailsAreInTheirPacks) {
  const auto rows = CatalogueLines("theme_play_background_config.csv", 3);
  ASSERT_FALSE(rows.empty());
  // The splash loads play_backgrounds_1 and animation items show thumbnail 1.png.
  EXPECT_EQ(rows[0][1], "1.png");
  EXPECT_EQ(Trim(rows[0][2]), "1.png");
  for (const auto& row : rows) {
    SCOPED_TRACE(row[0]);
    const std::string thumb = row[1], picture = Trim(row[2]);
    const auto t = LookupIn("play_backgrounds_thumbnail_" + Stem(thumb) + ".assetbundle",
                            "assets/builds/themes/play_backgrounds_thumbnail/" + thumb);
    const auto p = LookupIn("play_backgrounds_" + Stem(picture) + ".assetbundle",
                            "assets/builds/themes/play_backgrounds/" + picture);
    ASSERT_TRUE(t.has_value());
    ASSERT_TRUE(p.has_value());
    const auto size = PngSize(p->file);
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->w, 1080);
    EXPECT_EQ(size->h, 1920);
  }
}

TEST(Catalogue, CardPricesGiveOnePositivePricePerCard) {
  std::vector<int> prices;
  for (const auto& line : SplitLines(Text(kConfig + "theme_poker_front_booster_coins.csv")))
    for (const auto& field : Split(line, ','))
      if (const auto v = ParseInt(field); v && *v > 0) prices.push_back(*v);
  EXPECT_EQ(prices.size(), 52u);
}

TEST(Catalogue, SkinsHaveGroupIdPlusOneAndEverySprite) {
  const auto rows = CatalogueLines("theme_skins.csv", 2);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0][0], "0");  // skin 0 is the plain one
  const auto sprites = nlohmann::json::parse(Text(kConfig + "theme_skins_sprites.json"));
  const auto colors = nlohmann::json::parse(Text(kConfig + "theme_skins_colors.json"));
  ASSERT_TRUE(sprites.is_object());
  ASSERT_TRUE(colors.is_array());
  for (const auto& row : rows) {
    const std::string g = Trim(row[1]);
    SCOPED_TRACE("skin " + row[0] + " group " + g);
    // The table's effect template uses id + 1, the pack and thumbnail the group.
    EXPECT_EQ(*ParseInt(g), *ParseInt(row[0]) + 1);
    const std::string pack = "theme_skins_" + g + ".assetbundle";
    const std::string dir = "assets/builds/themes/play_theme_skins/theme_skins_" + g + "/";
    EXPECT_TRUE(LookupIn(pack, dir + "theme_skin.png").has_value());
    EXPECT_TRUE(LookupIn(pack, "Assets/Builds/themes/play_theme_skins/theme_skins_" + g + "/skins_" + g + ".prefab"));
    for (const auto& [key, pattern] : sprites.items()) {
      std::string path = pattern.get<std::string>();
      ASSERT_NE(path.find("{0}"), std::string::npos) << key;
      path.replace(path.find("{0}"), 3, g);
      EXPECT_TRUE(LookupIn(pack, path).has_value()) << key << " -> " << path;
    }
    for (const auto& map : colors) {
      ASSERT_TRUE(map.contains("theme_type"));
      ASSERT_TRUE(map.contains(g)) << map.at("theme_type");
      EXPECT_TRUE(IsHtmlColor(map.at(g).get<std::string>())) << map.at(g);
    }
  }
}

TEST(Catalogue, TableColoursCoverEveryIdentifierTheDialogsAskFor) {
  const auto rows = nlohmann::json::parse(Text(kConfig + "theme_colors.json"));
  std::set<std::string> ids;
  for (const auto& row : rows) {
    ids.insert(row.at("theme_type").get<std::string>());
    for (const char* role : {"title_color", "title_pattern", "btn_color", "btn_cancel_color", "light_color"})
      EXPECT_TRUE(IsHtmlColor(row.at(role).get<std::string>())) << role;
  }
  for (int id = 0; id <= 20; ++id) EXPECT_TRUE(ids.count(std::to_string(id))) << id;
}

TEST(Catalogue, WinAnimationsHavePathsThumbnailsAndAFreeFirstOne) {
  const auto rows = CatalogueLines("poker_paths_config.csv", 3);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(*ParseInt(rows[0][2]), 0);
  for (const auto& row : rows) {
    SCOPED_TRACE(row[0]);
    const std::string thumb = Trim(row[1]);
    EXPECT_TRUE(LookupIn("play_animations_" + Stem(thumb) + ".assetbundle",
                         "assets/builds/themes/play_animations/" + thumb));
    const auto path = LookupIn("config.assetbundle", kConfig + "paths/" + row[0]);
    ASSERT_TRUE(path.has_value());
    // Single spaces between numbers; pairs of pixel coordinates.
    size_t points = 0;
    for (const auto& line : SplitLines(ReadFile(path->file))) {
      if (line.empty()) continue;
      const auto tokens = Split(line, ' ');
      EXPECT_EQ(tokens.size() % 2, 0u) << line;
      for (const auto& t : tokens) EXPECT_TRUE(ParseInt(t).has_value()) << "'" << t << "'";
      points += tokens.size() / 2;
    }
    EXPECT_GE(points, 16u);
  }
}

// The older theme model -------------------------------------------------------

// Read in file order: records list their fields in declaration order.
const nlohmann::ordered_json& ThemeConfig() {
  static const nlohmann::ordered_json j =
      nlohmann::ordered_json::parse(Text("Assets/Builds/local/config/ThemeConfigA.asset"));
  return j;
}

TEST(ThemeConfigA, StylesMatchTheCatalogue) {
  const auto fronts = CatalogueLines("theme_poker_front_config.csv", 2);
  const auto backs = CatalogueLines("theme_poker_background_config.csv", 2);
  const auto& cfg = ThemeConfig();
  ASSERT_EQ(cfg.at("frontTypes").size(), fronts.size());
  ASSERT_EQ(cfg.at("backTypes").size(), backs.size());
  EXPECT_FALSE(cfg.at("backGroundTypes").empty());
  for (size_t i = 0; i < fronts.size(); ++i) {
    // Front n is entry n-1, its face folder Suit_<n>, its pack poker_front_suit_<k> with k = n.
    EXPECT_EQ(fronts[i][0], std::to_string(i + 1));
    EXPECT_EQ(Trim(fronts[i][1]), fronts[i][0]);
    EXPECT_EQ(cfg.at("frontTypes")[i].at("name"), "Suit_" + std::to_string(i + 1));
  }
  for (size_t i = 0; i < backs.size(); ++i)
    EXPECT_EQ(cfg.at("backTypes")[i].at("name"), "poker_back_" + std::to_string(i + 1));
  for (const char* list : {"frontTypes", "backTypes", "backGroundTypes"})
    for (const auto& t : cfg.at(list)) {
      EXPECT_FALSE(t.at("lockTheme").at("IsLock").get<bool>());
      EXPECT_EQ(t.at("lockTheme").begin().key(), "IsLock");
      EXPECT_EQ(t.begin().key(), "lockTheme");  // base fields first
    }
}

struct Rect { double x, y, w, h; };
Rect RectOf(const nlohmann::ordered_json& pos, const nlohmann::ordered_json& size) {
  return {pos.at("x").get<double>(), pos.at("y").get<double>(), size.at("x").get<double>(),
          size.at("y").get<double>()};
}

void ExpectPng(const std::string& pack, const std::string& path, int w, int h) {
  const auto e = LookupIn(pack, path);
  ASSERT_TRUE(e.has_value()) << path;
  const auto size = PngSize(e->file);
  ASSERT_TRUE(size.has_value()) << path << " is not a PNG";
  EXPECT_EQ(size->w, w) << path;
  EXPECT_EQ(size->h, h) << path;
}

TEST(ThemeConfigA, EveryFaceStyleHasAllItsPictures) {
  static const char* suits[] = {"Spade", "Heart", "Club", "Diamond"};
  bool any_court = false;
  for (const auto& t : ThemeConfig().at("frontTypes")) {
    const std::string name = t.at("name");
    SCOPED_TRACE(name);
    const std::string pack = "poker_front_suit_" + name.substr(5) + ".assetbundle";
    const std::string dir = "Assets/Builds/themes/poker_fronts/" + name + "/";
    for (const char* face : {"poker_front.png", "poker_front_2.png", "bg_05.png"}) ExpectPng(pack, dir + face, 102, 145);
    ExpectPng(pack, dir + "poker_shadow.png", 117, 165);
    EXPECT_TRUE(LookupIn(pack, dir + "poker_shadow.png.meta.json"));
    EXPECT_TRUE(LookupIn(pack, dir + "image_card_show.png"));
    // Pictures sit at their sizes, so a native-size image shows them as laid out.
    const Rect rank = RectOf(t.at("Vertical_Position"), t.at("Vertical_Size"));
    EXPECT_LE(rank.y + rank.h / 2, 72.5);
    EXPECT_GE(rank.y - rank.h / 2, 16.5) << "the rank must show above the next card in a column";
    for (int r = 1; r <= 13; ++r)
      for (const char* colour : {"black", "red"})
        ExpectPng(pack, dir + colour + "_poker_" + std::to_string(r) + ".png", static_cast<int>(rank.w),
                  static_cast<int>(rank.h));
    for (const char* s : suits) ExpectPng(pack, dir + s + ".png", 92, 79);
    if (t.at("IsHadMan").get<bool>()) {
      any_court = true;
      const Rect man = RectOf(t.at("Vertical_Man_Position"), t.at("Vertical_Man_Size"));
      EXPECT_LE(man.y + man.h / 2, 16.5) << "court pictures stay below a column's face-up step";
      for (const char* s : suits)
        for (int r = 11; r <= 13; ++r)
          ExpectPng(pack, dir + s + "_" + std::to_string(r) + ".png", static_cast<int>(man.w),
                    static_cast<int>(man.h));
    }
  }
  EXPECT_TRUE(any_court);
}

// Rows of a picture shown over a card-space rectangle (y up from the card's
// centre) that start inside the card's top strip of the given height.
int RowsInTopStrip(const Rect& placed, int picture_h, double strip) {
  const double top = 145 / 2.0 - placed.y - placed.h / 2;
  const double row_h = placed.h / picture_h;
  int rows = 0;
  while (rows < picture_h && top + rows * row_h < strip) ++rows;
  return rows;
}

// How many pixels of the picture's first rows are not fully transparent.
int InkedPixels(const fs::path& file, int rows) {
  const std::string bytes = ReadFile(file);
  const auto image = engine::ImageCodec::Decode(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), file.string());
  EXPECT_TRUE(image.has_value()) << file;
  if (!image) return 0;
  int inked = 0;
  for (int y = 0; y < std::min(rows, image->height); ++y)
    for (int x = 0; x < image->width; ++x)
      if (image->rgba[(static_cast<size_t>(y) * image->width + x) * 4 + 3] != 0) ++inked;
  return inked;
}

TEST(ThemeConfigA, CentreArtLeavesTheFaceUpStepToRankAndSmallSign) {
  // A column shows the top 56 pixels of every face-up card but the last; the
  // big suit sign (placed by the table) and the court pictures must not reach
  // into that strip, or they cover the next card's corner.
  constexpr double kStrip = 56;
  const Rect big_sign{2.2, -19.44, 92.22, 78.62};
  static const char* suits[] = {"Spade", "Heart", "Club", "Diamond"};
  for (const auto& t : ThemeConfig().at("frontTypes")) {
    const std::string name = t.at("name");
    const std::string pack = "poker_front_suit_" + name.substr(5) + ".assetbundle";
    const std::string dir = "Assets/Builds/themes/poker_fronts/" + name + "/";
    std::vector<std::pair<std::string, Rect>> pictures;
    for (const char* s : suits) pictures.push_back({dir + s + ".png", big_sign});
    if (t.at("IsHadMan").get<bool>())
      for (const char* s : suits)
        for (int r = 11; r <= 13; ++r)
          pictures.push_back({dir + s + "_" + std::to_string(r) + ".png",
                              RectOf(t.at("Vertical_Man_Position"), t.at("Vertical_Man_Size"))});
    for (const auto& [path, placed] : pictures) {
      const auto e = LookupIn(pack, path);
      ASSERT_TRUE(e.has_value()) << path;
      const auto size = PngSize(e->file);
      ASSERT_TRUE(size.has_value()) << path;
      const int rows = RowsInTopStrip(placed, size->h, kStrip);
      EXPECT_EQ(InkedPixels(e->file, rows), 0) << path << ": its first " << rows << " rows show in the strip";
    }
  }
}

TEST(ThemeConfigA, CommonCardPicturesExist) {
  ExpectPng("common.assetbundle", "Assets/Builds/common/textures/poker_shadow.png", 117, 165);
  ExpectPng("common.assetbundle", "Assets/Builds/common/textures/image_paidi.png", 102, 145);
  ExpectPng("common.assetbundle", "Assets/Builds/common/textures/hint_light.png", 102, 145);
  // The table asks for these by bare name.
  for (const char* bare : {"poker_shadow.png", "image_paidi.png", "hint_light", "poker_back_2.png",
                           "icon_daily.png", "icon_deal.png", "baidi.png"})
    EXPECT_TRUE(Lookup(bare).has_value()) << bare;
  // "poker_shadow.png" and "<style>/bg_05.png" may be found by bare name in any
  // pack that has one, so every copy must be the same picture.
  for (const std::string& name : {std::string("poker_shadow.png"), std::string("bg_05.png")}) {
    std::string first;
    for (const auto& p : Packs())
      for (const auto& e : p.entries) {
        if (e.path.size() < name.size() || e.path.substr(e.path.size() - name.size()) != name) continue;
        const std::string bytes = ReadFile(e.file);
        if (first.empty()) first = bytes;
        EXPECT_EQ(bytes, first) << e.path;
      }
    EXPECT_FALSE(first.empty()) << name;
  }
}

}  // namespace
}  // namespace content_test
