// Every table read with the rules of the feature that reads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <regex>
#include <set>

#include "ContentFiles.h"

namespace content_test {
namespace {

// Reads the configuration tables and checks their rows by column position, turning fields into
// numbers with Ints and then testing ranges, order and uniqueness. Where blank lines do not
// matter, the rows come through this filter; where a row is found by its absolute line number, the
// test uses SplitLines directly so that positions hold. Sizes are mostly asserted before rows are
// indexed, because reading past the end of a vector is undefined. The sound tests go one step
// further and follow each key to its file and the file's first bytes.
std::vector<std::string> NonEmptyLines(const std::string& text) {
  std::vector<std::string> out;
  for (const auto& l : SplitLines(text))
    if (!Trim(l).empty()) out.push_back(l);
  return out;
}

// A field that ParseInt rejects becomes 0 but keeps its place, so later columns do not shift: a
// row of a name, 5 and a word gives 0, 5, 0.
std::vector<int> Ints(const std::string& line) {
  std::vector<int> out;
  for (const auto& f : Split(line, ',')) out.push_back(ParseInt(f).value_or(0));
  return out;
}

// Sounds ---------------------------------------------------------------------

std::map<std::string, std::string> SoundTable() {
  std::map<std::string, std::string> table;
  for (const auto& line : SplitLines(Text("sounds.csv"))) {
    if (Trim(line).empty()) continue;
    const auto f = Split(line, ',');
    // The key is in the second column and the file in the third; the first is not read. Short rows
    // give empty strings instead of reading past the end.
    const std::string key = f.size() > 1 ? Trim(f[1]) : "", file = f.size() > 2 ? Trim(f[2]) : "";
    // emplace keeps the first entry and reports false for a repeated key. The failure is counted
    // against whichever test called this helper.
    EXPECT_TRUE(table.emplace(key, file).second) << "key twice: " << key;
  }
  return table;
}

// Looks at the container and header bytes only; no audio is decoded. An extension other than the
// three handled here gives false.
bool DecodableHeader(const fs::path& file) {
  const std::string b = ReadFile(file);
  const std::string ext = Lower(file.extension().string());
  // The Ogg page mark alone is not enough, since Ogg can carry other codecs; the Vorbis
  // identification header must be present too.
  if (ext == ".ogg") return b.compare(0, 4, "OggS") == 0 && b.find("\x01vorbis") != std::string::npos;
  // The tag length is stored as four bytes of seven bits each, after a ten-byte header: bytes 0,
  // 0, 2, 1 give 2 * 128 + 1 = 257, so the first frame is expected at 267. In the frame test, the
  // mask 0xFE ignores the checksum bit, so both 0xFA and 0xFB pass. A tag longer than the file
  // fails the size check before any byte is read.
  if (ext == ".mp3") {
    size_t at = 0;
    if (b.compare(0, 3, "ID3") == 0 && b.size() > 10)  // skip an ID3v2 tag
      at = 10 + ((static_cast<size_t>(b[6]) & 0x7f) << 21 | (static_cast<size_t>(b[7]) & 0x7f) << 14 |
                 (static_cast<size_t>(b[8]) & 0x7f) << 7 | (static_cast<size_t>(b[9]) & 0x7f));
    // Frame sync, MPEG-1 layer III.
    return b.size() > at + 4 && static_cast<uint8_t>(b[at]) == 0xFF && (static_cast<uint8_t>(b[at + 1]) & 0xFE) == 0xFA;
  }
  return ext == ".wav" && b.compare(0, 4, "RIFF") == 0;
}

TEST(Sounds, EveryKeyTheGamePlaysResolvesToAClip) {
  const auto table = SoundTable();
  std::vector<std::string> keys = {"button", "ui_open", "ui_close", "add_exp", "coin_shengcheng",
                                   "reward_baoxiang", "open_chest", "get_star", "turntable", "daily_bonus",
                                   "quest_complete", "challenge_complete", "zhang", "upgrade", "unlock_card",
                                   "buy_theme", "victory_animation", "level_complete", "magic", "Fold", "victory"};
  // Adds collect_a_card_1 to collect_a_card_10.
  for (int i = 1; i <= 10; ++i) keys.push_back("collect_a_card_" + std::to_string(i));
  for (const auto& key : keys) {
    SCOPED_TRACE(key);
    // An assertion, because table.at below would throw on a missing key. It ends the whole test,
    // so later keys are not tried after the first one missing.
    ASSERT_TRUE(table.count(key));
    const auto e = Lookup(table.at(key));
    ASSERT_TRUE(e.has_value()) << table.at(key);
    EXPECT_TRUE(DecodableHeader(e->file)) << e->path;
  }
  // Every line of the table plays something.
  for (const auto& [key, file] : table) EXPECT_TRUE(Lookup(file).has_value()) << key << " -> " << file;
}

TEST(Sounds, FilesTheTablePlaysByNameExist) {
  for (const char* file : {"Button.mp3", "PokerMove.mp3", "Shake.mp3", "Victory.mp3", "DealPokers.mp3",
                           "Minideal.mp3", "Star.mp3", "OpenCard.mp3", "AddCard.mp3", "RewardPoker.mp3"}) {
    const auto e = Lookup(file);
    ASSERT_TRUE(e.has_value()) << file;
    // The last part of the path must match in exact case. If the path had no slash, npos + 1 wraps
    // to 0 and the whole path is compared.
    EXPECT_EQ(e->path.substr(e->path.rfind('/') + 1), file);
    EXPECT_TRUE(DecodableHeader(e->file)) << file;
  }
}

TEST(Sounds, StoppingTheCelebrationStopsOnlyItsOwnClip) {
  // A stop matches every playing clip whose name starts with the stopped name.
  const auto table = SoundTable();
  // The name without its extension, which is the part that a longer file name could begin with.
  const std::string stem = table.at("victory_animation").substr(0, table.at("victory_animation").rfind('.'));
  for (const auto& [key, file] : table)
    if (key != "victory_animation") {
      // rfind with position 0 is a prefix test: it returns 0 only when the file name starts with
      // the stem. Another key that shares the very same clip fails as well.
      EXPECT_NE(file.rfind(stem, 0), 0u) << file;
    }
}

// Progression ----------------------------------------------------------------

TEST(Progression, DailyBonusHasSevenDays) {
  const auto lines = NonEmptyLines(Text("daily_bonus_config.csv"));
  ASSERT_GE(lines.size(), 8u);  // header and days 1..7
  for (size_t d = 1; d <= 7; ++d) {
    const auto v = Ints(lines[d]);
    ASSERT_GE(v.size(), 2u);
    EXPECT_GE(v[0], 0);
    EXPECT_GE(v[1], 0);
    // Either amount may be 0, but not both.
    EXPECT_GT(v[0] + v[1], 0) << "day " << d;
  }
}

TEST(Progression, MissionTiersSitAtOneTwoAndThreeCompletions) {
  const auto lines = SplitLines(Text("mission_config.csv"));
  ASSERT_GE(lines.size(), 9u);
  const int points = ParseInt(Split(lines[0], ',').at(1)).value_or(0);
  ASSERT_GT(points, 0);
  for (int tier = 0; tier < 3; ++tier) {
    const auto v = Ints(lines[2 + tier]);
    // With 10 points for each completion, the tiers must stand at 10, 20 and 30.
    EXPECT_EQ(v.at(0), points * (tier + 1));
    EXPECT_GT(v.at(1), 0);
  }
  std::set<std::string> types;
  for (int row = 6; row <= 8; ++row) {
    const auto f = Split(lines[row], ',');
    types.insert(Trim(f[0]));
    const auto v = Ints(lines[row]);
    EXPECT_TRUE(std::any_of(v.begin(), v.end(), [](int x) { return x > 0; })) << lines[row];
  }
  // Three rows are read and three names expected, so a repeated type also fails here.
  EXPECT_EQ(types, (std::set<std::string>{"win_random_game", "win_daily_challenge", "win_game_or_watch_video"}));
}

TEST(Progression, BoostersHaveStartCounts) {
  const auto lines = SplitLines(Text("play_boosters.csv"));
  std::map<std::string, int> start;
  for (size_t i = 1; i < lines.size(); ++i) {
    const auto f = Split(lines[i], ',');
    // The first row of a booster wins and later ones are ignored. A count that cannot be parsed
    // becomes -1 and fails the checks below.
    if (f.size() >= 3 && !start.count(f[1])) start[f[1]] = ParseInt(f[2]).value_or(-1);
  }
  EXPECT_GE(start["booster_coins"], 0);
  EXPECT_GE(start["booster_magic"], 0);
}

TEST(Progression, TitlesNameShippedLanguagesAndRiseWithLevel) {
  std::set<std::string> languages;
  const auto list = nlohmann::json::parse(Text("languages.json"));
  for (const auto& c : list.at("Configs"))
    languages.insert(c.at("FileName").get<std::string>());
  const auto lines = NonEmptyLines(Text("player_titles.csv"));
  ASSERT_GE(lines.size(), 2u);
  const auto header = Split(lines[0], ',');
  std::set<std::string> named;
  for (size_t j = 1; j < header.size(); ++j) {
    EXPECT_TRUE(languages.count(Trim(header[j]))) << header[j];
    EXPECT_TRUE(named.insert(Trim(header[j])).second) << "named twice: " << header[j];
  }
  // Levels must rise strictly from at least 1: a table with 1, 5, 5 fails on its third row.
  int previous = 0;
  for (size_t i = 1; i < lines.size(); ++i) {
    const auto f = Split(lines[i], ',');
    // A row may leave out languages at its end, but it may not have more fields than the header
    // names. The fields it does have must not be blank.
    ASSERT_LE(f.size(), header.size()) << lines[i];
    const auto level = ParseInt(f[0]);
    ASSERT_TRUE(level.has_value()) << lines[i];
    EXPECT_GT(*level, previous);
    previous = *level;
    for (size_t j = 1; j < f.size(); ++j) EXPECT_FALSE(Trim(f[j]).empty());
  }
}

TEST(Progression, TreasureBoxesAwardAtMostThreeItems) {
  const auto lines = SplitLines(Text("treasure_box_config.csv"));
  int rows = 0;
  for (size_t i = 1; i < lines.size(); ++i) {
    const auto f = Split(lines[i], ',');
    if (Trim(lines[i]).empty() || f.size() < 7) continue;
    ++rows;
    const auto v = Ints(lines[i]);
    EXPECT_GT(v[0], 0) << lines[i];
    // Each comparison adds 1 when true, so this counts the theme columns above zero. A row of
    // 5,100,2,0,1,0,0 has one theme and two piles, which makes three and passes; a third pile
    // would make four and fail.
    const int themes = (v[4] > 0) + (v[5] > 0) + (v[6] > 0);
    // Without a theme every pile is given, so three places are always enough.
    const int piles = themes == 0 ? 3 : (v[1] > 0) + (v[2] > 0) + (v[3] > 0);
    EXPECT_LE(piles + themes, 3) << lines[i];
  }
  // Short rows are skipped above, so without this check a table with no usable row would pass.
  EXPECT_GT(rows, 0);
}

TEST(Progression, WheelRowsHaveWeightsAndAmounts) {
  for (const char* file : {"wheel_config.csv", "wheel_config_default.csv"}) {
    SCOPED_TRACE(file);
    const auto lines = NonEmptyLines(Text(file));
    ASSERT_GE(lines.size(), 2u);
    for (size_t i = 1; i < lines.size(); ++i) {
      const auto v = Ints(lines[i]);
      ASSERT_GE(v.size(), 3u);
      EXPECT_GT(v[0], 0);
      // One of the two amounts may be zero as long as the other is positive.
      EXPECT_GT(std::max(v[1], v[2]), 0) << lines[i];
    }
  }
}

// Platform, store and start-up texts -------------------------------------------

TEST(Platform, StoreTablesHoldTheirKeys) {
  std::set<std::string> links;
  for (const auto& line : SplitLines(Text("GooglePlay.csv"))) {
    const auto f = Split(line, ',');
    if (f.size() < 2) continue;
    links.insert(Trim(f[1]));
    // Only https and mailto addresses may be opened; empty means none.
    const std::string value = f.size() > 2 ? Trim(f[2]) : "";
    // A value containing @ passes too, so a bare mail address needs no mailto: prefix.
    EXPECT_TRUE(value.empty() || value.rfind("https://", 0) == 0 || value.rfind("mailto:", 0) == 0 ||
                value.find('@') != std::string::npos)
        << value;
  }
  for (const char* key : {"store_url", "support_email", "privacy_url", "terms_url"}) EXPECT_TRUE(links.count(key)) << key;
  std::set<std::string> units;
  for (const auto& line : SplitLines(Text("string_googleplay.csv"))) {
    const auto f = Split(line, ',');
    if (f.size() >= 2) units.insert(f[0]);
  }
  for (const char* key : {"AppOpenAd", "interstitial", "bannerView"}) EXPECT_TRUE(units.count(key)) << key;
}

TEST(Platform, ShippedServerConfigurationNamesNoServer) {
  // Kept in the local pack, which no download replaces.
  const auto e = LookupIn("local.assetbundle", "assets/builds/local/server_config.json");
  ASSERT_TRUE(e.has_value());
  const auto cfg = ReadJson(e->file);
  EXPECT_EQ(cfg.at("DownloadServerPath"), "");
  // Only the presence of this field is checked; its value may be anything.
  EXPECT_TRUE(cfg.contains("TournamentServerPath"));
  // The lookup above was bound to one pack. This one goes by bare file name and must end at the
  // copy in the same pack.
  EXPECT_EQ(Lookup("server_config.json")->pack, "local.assetbundle");
}

TEST(Platform, SafeAreaVersionAndDevelopmentDateParse) {
  EXPECT_TRUE(nlohmann::json::parse(Text("PhoneSafeArea.json")).at("all_info").is_array());
  const auto versions = NonEmptyLines(Text("application_version.csv"));
  ASSERT_GE(versions.size(), 2u);
  static const std::regex dotted(R"(\d+(\.\d+){1,3})");
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(std::regex_match(Trim(Split(versions[i], ',').at(1)), dotted)) << versions[i];
  // The time of day is optional. Only the shape is tested, so a month of 13 would still match.
  static const std::regex date(R"(\d{4}-\d{2}-\d{2}( \d{2}:\d{2}:\d{2})?)");
  EXPECT_TRUE(std::regex_match(Trim(Text("development_date.txt")), date));
}

TEST(Platform, NicknamesAreDistinct) {
  std::set<std::string> names;
  // Names are trimmed before they are compared, so two that differ only in outer spaces count as
  // the same. Case still tells them apart.
  for (const auto& line : NonEmptyLines(Text("assets/builds/local/nicknames.txt")))
    EXPECT_TRUE(names.insert(Trim(line)).second) << line;
  EXPECT_GE(names.size(), 20u);
}

// Deals ------------------------------------------------------------------------

TEST(Deals, FirstDealsArePermutationsOfTheTwoPacks) {
  const auto deals = ReadJson(ContentDir() / "streaming" / "PokerData.txt");
  ASSERT_TRUE(deals.is_array());
  ASSERT_GE(deals.size(), 10u);
  // Cards are numbered 0 to 103 here. Sorting a deal and comparing it with the full run proves its
  // length, its range and the absence of repeats in one step; an unreadable field becomes a second
  // 0 and fails.
  std::vector<int> all(104);
  std::iota(all.begin(), all.end(), 0);
  for (const auto& d : deals) {
    auto v = Ints(d.at("PokerData").get<std::string>());
    std::sort(v.begin(), v.end());
    EXPECT_EQ(v, all);
  }
}

TEST(Deals, DailyDealsArePermutationsOfOnePack) {
  const auto lines = NonEmptyLines(Text("assets/builds/local/levels/solitaire_daily_datas.csv"));
  ASSERT_GE(lines.size(), 365u);
  // Cards in this table are numbered from 1 to 52, unlike the deals above. An unreadable field
  // becomes 0, which lies outside the range and fails.
  std::vector<int> all(52);
  std::iota(all.begin(), all.end(), 1);
  for (const auto& line : lines) {
    auto v = Ints(line);
    std::sort(v.begin(), v.end());
    EXPECT_EQ(v, all);
  }
}

}  // namespace
}  // namespace content_test
