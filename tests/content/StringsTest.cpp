// The string tables: every key the game names has a text, format texts carry
// their placeholders, and keys that code or templates use later are caught
// here as soon as they are used, so a new key only needs its text added.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>

#include "ContentFiles.h"

namespace content_test {
namespace {

// Checks the English text table from three sides: a fixed list of keys, the format texts with
// numbered placeholders, and the keys found by scanning source lines and .prefab templates. Each
// test parses the table afresh through Table, so no parsed data passes between tests and they can
// run in any order. The two scanners put their finds in a set, which folds repeats, and the last
// test looks each of them up. The other languages in languages.json are checked only for having a
// file. JSON that fails to parse throws and so fails the running test, except for templates, which
// are parsed without exceptions.
nlohmann::json Table(const std::string& language) {
  return nlohmann::json::parse(Text("normal_regions/" + language + ".json"));
}

// Keys the game names in code, misspellings included.
const std::vector<std::string>& NamedKeys() {
  // The lambda runs once, on the first call. Later calls return a reference to the same vector,
  // which lives until the program ends.
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k = {
        "Add_New_Theme", "Add_New_Theme_Content", "application_version_message", "application_version_title",
        "asset_bundle_downloading_message", "btn_continue", "btn_new_game", "btn_sure", "btn_update", "button_ok",
        "button_rest_data", "Chnage_GameStyle_Description", "clear_game_data_message", "clear_game_data_title",
        "Close_Hint", "Collect_Poker", "CultureInfo", "Daily_Reward", "Daily_Reward_Content",
        "faild_reward_video_message", "Game_Button", "Get_Botton", "Hint_Button", "language", "level_title",
        "level_upgrade_message_2", "Load_Description", "magic_nouse", "message_new_goals_available",
        "message_notification_daily", "message_video_no_ready", "Mode_1", "Mode_2", "Mode_3", "Mode_Button",
        "More_Button", "Need_Unlock_Theme", "No_Button", "No_Deal_Description", "No_Good_Move", "normal_font",
        "Notification_1", "Notification_2", "numbers_day_hours", "numbers_day_minutes", "numbers_days_ago",
        "numbers_hours", "numbers_hours_ago", "numbers_minute", "numbers_minutes_ago", "OK_Button",
        "play_button_hint", "play_mode_daily_challenge", "play_mode_normal", "Privacy", "Quit", "Quit_Description",
        "Quit_Game", "quit_game_message", "quit_game_title", "Reset_Description", "Reset_Hnit", "Rule_Button",
        "Rules_Title", "Spider", "string_daily_label", "string_next_daily_reward_label",
        "support_google_play_games_title", "title_notification_daily", "treasure_box_message", "Unlock_NewThteme",
        "Use_NewTheme", "Wait_Ad", "Wait_AD", "Watch_AD", "WinGame_Re", "Yes_Button",
        // Named by single screens and helpers.
        "number_days", "numbers_days", "No_Deal", "free_magic_title", "replay_button", "play_button",
        "Challenge_Mode", "Random_Mode", "Win_Mode", "win_random_game", "win_daily_challenge",
        "win_game_or_watch_video", "string_cup_copper", "string_cup_silver", "string_cup_gold", "string_cup_god",
        "NoSubDeal_Button", "Sound_Button", "Hand_Button", "Score_Button", "ShowTime_Move_Button",
        "Auto_Hide_Button", "Auto_Hint_Button", "LockBy_AD", "Unlock_Condition", "LockBy_Log", "Collect_Hint",
        "Use_Magic", "New_Game", "RePlay_Button", "Quit_Theme", "Continue", "synchronize_choose_message",
        "server_data_title", "local_data_title", "Paragraph_1"};
    // Adds Month_1 to Month_12, with no leading zero.
    for (int m = 1; m <= 12; ++m) k.push_back("Month_" + std::to_string(m));
    return k;
  }();
  return keys;
}

TEST(Strings, LanguageListNamesTablesThatExist) {
  const auto configs = nlohmann::json::parse(Text("languages.json")).at("Configs");
  bool english = false;
  for (const auto& c : configs) {
    const std::string file = c.at("FileName");
    // Once true, the flag stays true whatever follows. The match is case-sensitive, and the other
    // tests open the table under this same name.
    english = english || file == "English";
    EXPECT_FALSE(c.at("Title").get<std::string>().empty());
    EXPECT_TRUE(Lookup("normal_regions/" + file + ".json").has_value()) << file;
  }
  EXPECT_TRUE(english);
}

TEST(Strings, EnglishHasATextForEveryNamedKey) {
  const auto table = Table("English");
  ASSERT_TRUE(table.is_object());
  for (const auto& [key, value] : table.items()) {
    // This line has to come before the next one: get throws on a non-string, which ends the test,
    // and the failure recorded here is what names the key.
    EXPECT_TRUE(value.is_string()) << key;  // a non-string value reads as no text at all
    EXPECT_FALSE(value.get<std::string>().empty()) << key;
  }
  for (const auto& key : NamedKeys()) EXPECT_TRUE(table.contains(key)) << key;
  EXPECT_EQ(table.at("language"), "English");
  // The value of normal_font is the name of a content file, not a text for display, so it must
  // resolve through Lookup.
  EXPECT_TRUE(Lookup(table.at("normal_font").get<std::string>()).has_value());
}

TEST(Strings, FormatTextsCarryTheirPlaceholders) {
  const auto table = Table("English");
  // The number is how many placeholders the text needs, counted from {0}: 1 asks for {0}, and 2
  // asks for {0} and {1}. A text may hold more than that without failing.
  const std::map<std::string, int> formats = {
      {"level_upgrade_message_2", 1}, {"treasure_box_message", 1}, {"string_daily_label", 1},
      {"numbers_minute", 1}, {"numbers_hours", 1}, {"number_days", 1}, {"numbers_days", 1},
      {"numbers_day_hours", 2}, {"numbers_day_minutes", 2}, {"numbers_days_ago", 1},
      {"numbers_hours_ago", 1}, {"numbers_minutes_ago", 1}, {"win_random_game", 1},
      {"win_daily_challenge", 1}, {"win_game_or_watch_video", 1}, {"string_cup_copper", 1},
      {"string_cup_silver", 1}, {"string_cup_gold", 1}, {"LockBy_AD", 1}, {"Unlock_Condition", 1},
      {"LockBy_Log", 1}, {"Collect_Hint", 1}, {"Quit_Theme", 1}};
  // The character after the number must be a colon or a closing brace. For i = 1 this accepts {1}
  // and {1:00}, but {10} does not pass for {1}.
  for (const auto& [key, args] : formats)
    for (int i = 0; i < args; ++i)
      EXPECT_TRUE(std::regex_search(table.at(key).get<std::string>(), std::regex("\\{" + std::to_string(i) + "[:}]")))
          << key << " lacks {" << i << "}";
  // Composite formatting fails on a lone brace; doubled braces are literal ones.
  static const std::regex item(R"(\{\d+(,-?\d+)?(:[^{}]*)?\})");
  // Complete items are removed first, then doubled braces, so any brace still left is a lone one.
  // For example, "{0:00} of {{x}}" becomes " of {{x}}" and then " of x", which passes, while "{0
  // left" keeps its brace and fails.
  for (const auto& [key, value] : table.items()) {
    const std::string rest = std::regex_replace(value.get<std::string>(), item, "");
    std::string single = rest;
    for (const char* pair : {"{{", "}}"})
      for (auto at = single.find(pair); at != std::string::npos; at = single.find(pair)) single.erase(at, 2);
    EXPECT_EQ(single.find_first_of("{}"), std::string::npos) << key << ": " << value;
  }
}

// Keys used by game code and templates -------------------------------------------

// A text lookup in code: a GetString call with a literal key on a line that
// goes through the localisation tables.
std::set<std::string> KeysInCode() {
  std::set<std::string> keys;
  // The raw string needs its own delimiter because the pattern itself contains a parenthesis
  // followed by a quote, which would end a plain raw string early. Group 1 is the key without its
  // quotes.
  static const std::regex call(R"re(GetString\(\s*"([^"]+)")re");
  for (const char* dir : {"app", "framework", "ui_kit", "table", "table_aids", "progression", "themes", "menus",
                          "services", "debug"}) {
    const fs::path root = SourceDir() / dir;
    // A recursive_directory_iterator throws on a folder that does not exist, so an absent one is
    // passed over.
    if (!fs::is_directory(root)) continue;
    for (const auto& f : fs::recursive_directory_iterator(root)) {
      const auto ext = f.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(f.path());
      // Matching works on single lines: a call whose literal key stands on the next line adds
      // nothing.
      for (std::string line; std::getline(in, line);) {
        // GetString calls that read other tables are left out by this filter. The table's name
        // must stand on the same line as the call.
        if (line.find("Localization") == std::string::npos && line.find("normal_regions") == std::string::npos)
          continue;
        // One line can hold several calls, so each match is visited. The default-constructed
        // iterator marks the end.
        for (std::sregex_iterator m(line.begin(), line.end(), call), end; m != end; ++m) keys.insert((*m)[1]);
      }
    }
  }
  return keys;
}

bool IsLocalisation(const std::string& type) {
  return type == "LocalizationLabel" || type == "LocalizationImage" || type == "LocalizationRoundLabel";
}

void CollectKey(const nlohmann::json& props, std::set<std::string>& keys) {
  if (props.contains("key") && props.at("key").is_string()) {
    // A missing path counts as empty and means the text table. A key with any other path belongs
    // to a different table and is not collected.
    const std::string path = props.value("path", std::string());
    if (path.empty() || path == "normal_regions") keys.insert(props.at("key").get<std::string>());
  }
}

// A localised component in a template: any object naming one of the
// localisation component types and holding a "key", or an override of one
// on a nested template ({"label": {"LocalizationLabel": {"key": ...}}}).
void CollectTemplateKeys(const nlohmann::json& node, std::set<std::string>& keys) {
  // Walks the whole document depth first. Strings, numbers and other plain values end the
  // recursion, and so does a discarded document, which is neither object nor array.
  if (node.is_object()) {
    for (const auto& [k, v] : node.items()) {
      // The component type is recognised by its value, whatever the field is called. The key is
      // then read from "properties" if the node has one, otherwise from the node itself.
      if (v.is_string() && IsLocalisation(v.get<std::string>()))
        CollectKey(node.contains("properties") ? node.at("properties") : node, keys);
      // In an override the component type is the name of the field and its value holds the
      // properties.
      if (v.is_object() && IsLocalisation(k)) CollectKey(v, keys);
    }
    for (const auto& [k, v] : node.items()) CollectTemplateKeys(v, keys);
  } else if (node.is_array()) {
    for (const auto& v : node) CollectTemplateKeys(v, keys);
  }
}

// The check below sees keys in both places a template can set one.
TEST(Strings, TemplateKeysAreFoundOnComponentsAndInOverrides) {
  // The sample holds three keys: "Quit" on a component, "OK_Button" in an override, and "other",
  // whose path points elsewhere. The exact comparison below also proves that "other" is left out.
  const auto doc = nlohmann::json::parse(R"({"name": "s",
    "components": [{"type": "LocalizationLabel", "key": "Quit"}],
    "children": [{"template": "kit_button_primary.prefab",
                  "overrides": {"label": {"LocalizationLabel": {"key": "OK_Button"}},
                                "icon": {"LocalizationImage": {"key": "other", "path": "elsewhere"}}}}]})");
  std::set<std::string> keys;
  CollectTemplateKeys(doc, keys);
  EXPECT_EQ(keys, (std::set<std::string>{"OK_Button", "Quit"}));
}

TEST(Strings, KeysUsedByCodeAndTemplatesHaveTexts) {
  const auto table = Table("English");
  for (const auto& key : KeysInCode()) EXPECT_TRUE(table.contains(key)) << "code uses " << key;
  std::set<std::string> keys;
  // Paths must be longer than the seven characters of ".prefab", which also keeps the subtraction
  // for substr from wrapping below zero. Lower lets the ending match in any case.
  for (const auto& p : Packs())
    for (const auto& e : p.entries)
      if (Lower(e.path).size() > 7 && Lower(e.path).substr(Lower(e.path).size() - 7) == ".prefab") {
        // With exceptions off, a broken template yields a discarded value. The next line reports
        // its path and the scan goes on with the remaining files.
        const auto doc = nlohmann::json::parse(ReadFile(e.file), nullptr, false);
        EXPECT_FALSE(doc.is_discarded()) << e.path;
        CollectTemplateKeys(doc, keys);
      }
  // Keys from all templates were merged into one set, so a failure names the key but not the
  // template that uses it.
  for (const auto& key : keys) EXPECT_TRUE(table.contains(key)) << "a template uses " << key;
}

}  // namespace
}  // namespace content_test
