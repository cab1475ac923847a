/*
 * Checks how a key becomes a text: the language is chosen from the stored setting, the device and
 * the language list, its table is loaded from a pack, and the key is looked up with a fallback. A
 * loaded table is held until Clear, whereas the language list is read anew on each call and a
 * failed load is tried again. Most tests work by changing one of these sources and seeing whether
 * the next lookup notices. The last tests cover users of the current language: the culture, the
 * string helpers and records with texts in several languages.
 */
#include "LocalizationFixture.h"

#include "framework/StringExtension.h"
#include "ui_kit/LanguageConfig.h"
#include "ui_kit/MultiLanguage.h"

#include <optional>
#include <vector>

using Tarnwick::Configs::LanguageConfig;
using Tarnwick::Localization::LocalizationHelper;
using Tarnwick::Localization::MultiLanguage;

namespace {

using LocalizationHelperTest = spider::testing::LocalizationFixture;

// The fallback is used only when the key is absent. With "number" the key exists but holds 7, so
// the result is empty and "fallback" is not used.
TEST_F(LocalizationHelperTest, TextsOfKeys) {
    LoadPack("local.assetbundle", Tables());
    struct Case {
        const char* key;
        const char* fallback;
        const char* expected;
    };
    const Case cases[] = {
        {"", "x", ""},                          // an empty key never takes the default
        {"Spider", "", "Spider Solitaire"},
        {"Spider", "other", "Spider Solitaire"},
        {"missing", "", "missing"},             // a missing text shows its key
        {"missing", "fallback", "fallback"},
        {"Wait_Ad", "", "Wait"},                // keys are compared exactly
        {"Wait_AD", "", "WAIT"},
        {"wait_ad", "", "wait_ad"},
        {"empty", "fallback", ""},              // a present key gives its text, even an empty one
        {"number", "fallback", ""},             // a value that is no text reads as none, not as the default
        {"nothing", "fallback", ""},
        {"list", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Text(c.key, c.fallback), c.expected) << c.key << " / " << c.fallback;
    // A null value still counts as a present key, which is why its lookup gives an empty text
    // instead of the key.
    EXPECT_TRUE(LocalizationHelper::Get()->ContainsKey("nothing"));
    EXPECT_FALSE(LocalizationHelper::Get()->ContainsKey("missing"));
    const auto keys = LocalizationHelper::Get()->GetKeys();
    ASSERT_GE(keys.size(), 3u);
    // Keys come in the order of the file: sorted by name, "language" would stand before
    // "normal_font".
    EXPECT_EQ((std::vector<std::string>(keys.begin(), keys.begin() + 3)),
              (std::vector<std::string>{"CultureInfo", "normal_font", "language"}));
}

TEST_F(LocalizationHelperTest, TheCurrentLanguage) {
    const std::string withoutEnglish = R"({"Configs":[{"Title":"F","FileName":"French"}]})";
    // The number 7 and the entry whose FileName is 3 are passed over, and the English entry after
    // them is still found.
    const std::string odd = R"({"Configs":[7, {"FileName":3}, {"Title":"E","FileName":"English"}]})";
    struct Case {
        const char* name;
        std::optional<std::string> languages;  // the text of languages.json; none: no such asset
        std::optional<std::string> stored;
        engine::SystemLanguage device;
        const char* expected;
    };
    const std::string listed = Tables().at(kLanguages);
    // A stored choice hides the device language even when it matches nothing: "french" with a
    // French device gives English, not French. English is also the answer when the list does not
    // name it, so the default does not depend on the list.
    const Case cases[] = {
        {"device language when nothing is stored", listed, std::nullopt, engine::SystemLanguage::French, "French"},
        {"generic Chinese is the simplified one", listed, std::nullopt, engine::SystemLanguage::Chinese,
         "ChineseSimplified"},
        {"an unlisted device language", listed, std::nullopt, engine::SystemLanguage::German, "English"},
        {"the stored choice wins", listed, "ChineseSimplified", engine::SystemLanguage::French, "ChineseSimplified"},
        {"letter case matters", listed, "french", engine::SystemLanguage::French, "English"},
        {"an unlisted stored language", listed, "Klingon", engine::SystemLanguage::French, "English"},
        {"no English item", withoutEnglish, "German", engine::SystemLanguage::German, "English"},
        {"no language list", std::nullopt, std::nullopt, engine::SystemLanguage::French, "English"},
        {"a list that is no JSON", std::string("{\"Configs\":["), std::nullopt, engine::SystemLanguage::French,
         "English"},
        {"entries of the wrong shape are skipped", odd, "English", engine::SystemLanguage::French, "English"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Packs and settings outlive a case, so both are emptied first; otherwise the case without
        // a list would still find the previous one. The string tables need no Clear, as only the
        // list is read here.
        engine::PackRegistry::Global().Clear();
        if (c.languages) LoadPack("local.assetbundle", {{kLanguages, *c.languages}});
        platform->settings().DeleteAll();
        if (c.stored) StoreLanguage(*c.stored);
        SetDeviceLanguage(c.device);
        EXPECT_EQ(LanguageConfig::GetLanguageConfig()->GetLanguageFile(), c.expected);
    }
}

TEST_F(LocalizationHelperTest, TheLanguageListIsReadOnEveryCall) {
    LoadPack("local.assetbundle", Tables());
    auto items = LanguageConfig::GetLanguageConfig()->Configs;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1].Title, "Français");
    EXPECT_EQ(items[1].FileName, "French");
    // With the pack gone the next call finds no list and gives an empty one, so nothing was kept
    // from the first call.
    engine::PackRegistry::Global().Clear();
    EXPECT_TRUE(LanguageConfig::GetLanguageConfig()->Configs.empty());
}

// A table is kept by its path alone: a new language shows only after Clear.
TEST_F(LocalizationHelperTest, TablesAreKeptUntilCleared) {
    LoadPack("local.assetbundle", Tables());
    int cleared = 0;
    LocalizationHelper::onClear.Add([&cleared] { ++cleared; });
    // An empty path and "normal_regions" give the very same table, so the default has one entry,
    // not two.
    auto english = LocalizationHelper::Get("");
    EXPECT_EQ(LocalizationHelper::Get("normal_regions"), english);
    EXPECT_EQ(english->GetString("Spider"), "Spider Solitaire");

    // The held table does not record its language, so the stored French is not noticed until
    // Clear.
    StoreLanguage("French");
    EXPECT_EQ(Text("Spider"), "Spider Solitaire");
    LocalizationHelper::Clear();
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(Text("Spider"), "Solitaire Spider");
    EXPECT_EQ(Text("Wait_Ad"), "Wait_Ad");  // the small table lacks it: the key shows
    // A table taken before keeps its texts.
    EXPECT_EQ(english->GetString("Spider"), "Spider Solitaire");
    LocalizationHelper::Clear();
    EXPECT_EQ(cleared, 2);
    // The listener writes to a local variable, and TearDown calls Clear once more after that
    // variable is gone, so it has to be removed here.
    LocalizationHelper::onClear.RemoveAll();
}

// A missing or unreadable table shows the keys and is looked for again, so a
// pack loaded later brings the texts.
TEST_F(LocalizationHelperTest, AMissingTableIsLookedForAgain) {
    struct Case {
        const char* name;
        std::optional<std::string> table;
        bool logged;
    };
    const Case cases[] = {
        {"no table", std::nullopt, false},
        {"no JSON", std::string("{\"Spider\":"), true},
        {"not an object", std::string("[\"Spider\"]"), true},
    };
    // Each case first fails to get a table, so the key or the fallback is shown, and then succeeds
    // with a good pack. A table that is absent is no warning; one that exists but cannot be used
    // is reported with its path.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PackRegistry::Global().Clear();
        LocalizationHelper::Clear();
        engine::LogCapture captured;
        if (c.table) LoadPack("broken.assetbundle", {{std::string(kRegions) + "English.json", *c.table}});
        EXPECT_EQ(Text("Spider"), "Spider");
        EXPECT_EQ(Text("Spider", "fallback"), "fallback");
        EXPECT_EQ(captured.Contains(engine::LogLevel::Warning, "normal_regions/English.json"), c.logged);
        // Only the packs are exchanged, with no Clear of the tables. The text found afterwards
        // shows that the failed attempt was not kept.
        engine::PackRegistry::Global().Clear();
        LoadPack("local.assetbundle", Tables());
        EXPECT_EQ(Text("Spider"), "Spider Solitaire");
    }
}

// The path names the folder the table is read from, and each path is held separately: the same key
// gives "Store" from one and "Spider Solitaire" from the other.
TEST_F(LocalizationHelperTest, OtherPathsHaveTablesOfTheirOwn) {
    LoadPack("local.assetbundle", Tables());
    LoadPack("store.assetbundle", {{"assets/builds/local/store_regions/English.json", R"({"Spider":"Store"})"}});
    EXPECT_EQ(LocalizationHelper::Get("store_regions")->GetString("Spider"), "Store");
    EXPECT_EQ(Text("Spider"), "Spider Solitaire");
}

// The default table's culture becomes the current one, so numbers and dates
// read as the language writes them.
TEST_F(LocalizationHelperTest, TheCultureOfTheLanguage) {
    LoadPack("local.assetbundle", Tables());
    LoadPack("none.assetbundle", {{"assets/builds/local/bare/English.json", R"({"Spider":"x"})"}});
    // The bare table has no CultureInfo entry and still answers en-US.
    EXPECT_EQ(LocalizationHelper::Get("bare")->GetCultureInfo().name, "en-US");
    EXPECT_EQ(LocalizationHelper::Get()->GetCultureInfo().name, "en-US");
    EXPECT_EQ(engine::Culture::Current().name, "en-US");
    EXPECT_EQ(Tarnwick::Extensions::StringExtension::ToLongString(1234567), "1,234,567");

    ChangeLanguage("French");
    // The French table is fetched before the current culture is read, since the culture changes
    // with the table and not with the stored setting.
    EXPECT_EQ(LocalizationHelper::Get()->GetCultureInfo().name, "fr-FR");
    EXPECT_EQ(engine::Culture::Current().name, "fr-FR");
    // The separator is taken from the culture itself, so the test does not fix which character it
    // is: the number reads as 1, 234 and 567 with that separator between them.
    const std::string group = engine::Culture::Get("fr-FR").groupSeparator;
    EXPECT_EQ(Tarnwick::Extensions::StringExtension::ToLongString(1234567), "1" + group + "234" + group + "567");
}

// Localized holds no text of its own: after ChangeLanguage the same call gives the French text,
// and an unknown key comes back as it is.
TEST_F(LocalizationHelperTest, FormattersReadTheCurrentTable) {
    LoadPack("local.assetbundle", Tables());
    LoadPack("more.assetbundle", {{std::string(kRegions) + "Other.json", "{}"}});
    EXPECT_EQ(Tarnwick::Extensions::StringExtension::Localized("Spider"), "Spider Solitaire");
    ChangeLanguage("French");
    EXPECT_EQ(Tarnwick::Extensions::StringExtension::Localized("Spider"), "Solitaire Spider");
    EXPECT_EQ(Tarnwick::Extensions::StringExtension::Localized("no_such_key"), "no_such_key");
}

TEST_F(LocalizationHelperTest, TextsInSeveralLanguages) {
    LoadPack("local.assetbundle", Tables());
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> texts;
        const char* expected;
    };
    // The current language is English here. Its own text wins, then the one under 英语, even if
    // another language was entered earlier, then the first entry. In the third case German comes
    // first although French sorts before it, so the record has to keep the order of insertion. A
    // record without texts gives an empty one.
    const Case cases[] = {
        {"the language's own", {{"French", "fr"}, {"English", "en"}, {"英语", "fallback"}}, "en"},
        {"the fallback column", {{"French", "fr"}, {"英语", "fallback"}}, "fallback"},
        {"the first entry", {{"German", "de"}, {"French", "fr"}}, "de"},
        {"none", {}, ""},
    };
    for (const auto& c : cases) {
        MultiLanguage record;
        for (const auto& [language, text] : c.texts) record.multi_languages[language] = text;
        EXPECT_EQ(record.multi_language(), c.expected) << c.name;
    }
}

}  // namespace
