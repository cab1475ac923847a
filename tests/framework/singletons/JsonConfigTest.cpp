/*
 * Checks how typed configuration records are read from asset packs and from the persistent data
 * folder, and how they are saved and copied. Two small record types stand for the two asset kinds,
 * and their from_json functions lay the stored values over the members' defaults. Pack reads go by
 * asset name; persistent reads try the Base64 file first and turn to the pack when it is missing
 * or empty. Failed reads show up as null pointers, failed saves as a result with an error code.
 */
#include "ConfigFixture.h"

#include "engine/core/Base64.h"
#include "engine/storage/Files.h"
#include "framework/JsonConfig.h"
#include "framework/ScriptConfig.h"

#include <string>
#include <vector>

using Tarnwick::Configs::JsonConfig;
using Tarnwick::Configs::ScriptConfig;
using Tarnwick::Helpers::RecordJson;

namespace {

// The record passes itself as the template argument, which lets the base return this very type
// from Get and take the type's name for the default assets.
struct LanguageTable : JsonConfig<LanguageTable> {
    std::string current = "English";
    std::vector<std::string> languages;
};
// Needed for writing: Save goes through it. FaceCatalog has no such function because it is only
// read here.
void to_json(RecordJson& j, const LanguageTable& t) { j = {{"current", t.current}, {"languages", t.languages}}; }
void from_json(const RecordJson& j, LanguageTable& t) {
    // The member's present value is the fallback, so a key missing from the JSON leaves the
    // default in place.
    t.current = j.value("current", t.current);
    t.languages = j.value("languages", t.languages);
}

struct FaceCatalog : ScriptConfig<FaceCatalog> {
    std::string first = "none";
};
void from_json(const RecordJson& j, FaceCatalog& c) { c.first = j.value("first", c.first); }

class JsonConfigTest : public spider::testing::ConfigFixture {
protected:
    std::string Persistent(const std::string& name) { return data / name; }
};

TEST_F(JsonConfigTest, ReadsAJsonTextAssetOverTheRecordsDefaults) {
    // The asset is stored under its full path but asked for by file name alone. Its JSON has no
    // "current", so that member stays "English".
    LoadPack("local.assetbundle", {{"assets/builds/local/languages.json", R"({"languages":["English","French"]})"}});
    auto table = LanguageTable::Get("languages.json");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->current, "English");
    EXPECT_EQ(table->languages, (std::vector<std::string>{"English", "French"}));
}

TEST_F(JsonConfigTest, AMissingOrUnreadableAssetGivesNothing) {
    // One text is cut off and so is no JSON; the other is valid JSON with a number where the
    // record holds a string. Both must end in null, not in an exception or a half-filled record.
    LoadPack("local.assetbundle", {{"broken.json", "{\"languages\": ["}, {"wrong.json", R"({"current": 7})"}});
    EXPECT_EQ(LanguageTable::Get("absent.json"), nullptr);
    EXPECT_EQ(LanguageTable::Get("broken.json"), nullptr);
    EXPECT_EQ(LanguageTable::Get("wrong.json"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "wrong.json"));
}

// Each default form names its asset after the record's type.
TEST_F(JsonConfigTest, TheDefaultAssetsAreNamedAfterTheType) {
    // Each asset holds a different text, so the value read tells which path was chosen. Several
    // share a file name and differ only in folder, which means the lookup has to respect the
    // folder part. Script records use the ending .asset, JSON records .json.
    LoadPack("config.assetbundle", {{"LanguageTable.json", R"({"current":"plain"})"},
                                    {"Android/LanguageTable.json", R"({"current":"platform"})"},
                                    {"FaceCatalog.asset", R"({"first":"plain"})"},
                                    {"Android/FaceCatalog.asset", R"({"first":"platform"})"},
                                    {"Assets/Builds/local/config/FaceCatalog.asset", R"({"first":"game"})"}});
    ASSERT_NE(LanguageTable::GetDefault(), nullptr);
    EXPECT_EQ(LanguageTable::GetDefault()->current, "plain");
    EXPECT_EQ(LanguageTable::GetPlatformDefault()->current, "platform");
    EXPECT_EQ(FaceCatalog::GetDefault()->first, "plain");
    EXPECT_EQ(FaceCatalog::GetPlatformDefault()->first, "platform");
    EXPECT_EQ(FaceCatalog::GetGameConfigDefault()->first, "game");
    EXPECT_EQ(FaceCatalog::Get("nothing.asset"), nullptr);
}

// The persistent file holds Base64 of the JSON; Save writes that form, and
// a file of plain JSON is not read.
TEST_F(JsonConfigTest, ThePersistentCopyIsBase64OfItsJson) {
    LanguageTable table;
    table.current = "Français";
    table.languages = {"English", "Français"};
    ASSERT_TRUE(table.Save("languages.dat"));
    auto stored = engine::Files::ReadText(Persistent("languages.dat"));
    ASSERT_TRUE(stored);
    // Compared after decoding, which pins the compact JSON form and shows that non-ASCII text is
    // stored as it is, without escapes.
    EXPECT_EQ(engine::Base64::DecodeToString(*stored),
              R"({"current":"Français","languages":["English","Français"]})");
    auto read = LanguageTable::GetPersistent("languages.dat");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->current, "Français");
    EXPECT_EQ(read->languages, table.languages);

    // No pack is loaded in this test, so there is no asset that could stand in for the unread
    // file.
    ASSERT_TRUE(engine::Files::ReplaceWhole(Persistent("plain.dat"), R"({"current":"x"})"));
    EXPECT_EQ(LanguageTable::GetPersistent("plain.dat"), nullptr);
}

TEST_F(JsonConfigTest, AMissingOrEmptyPersistentFileFallsBackOnTheAsset) {
    LoadPack("local.assetbundle", {{"languages.json", R"({"current":"from the pack"})"}});
    auto missing = LanguageTable::GetPersistent("languages.json");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->current, "from the pack");
    // The file now exists with no content, and is treated like a missing one. One name serves for
    // both the file and the asset.
    ASSERT_TRUE(engine::Files::ReplaceWhole(Persistent("languages.json"), ""));
    auto empty = LanguageTable::GetPersistent("languages.json");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->current, "from the pack");
}

// A name that would leave the data folder is refused, and nothing is written.
TEST_F(JsonConfigTest, SaveOutsideTheDataFolderIsRefused) {
    LanguageTable table;
    auto saved = table.Save("../outside.dat");
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().code, engine::ErrorCode::Invalid);
    EXPECT_FALSE(engine::Files::Exists(data / "../outside.dat"));
}

TEST_F(JsonConfigTest, SaveReportsAFailedWrite) {
    // A directory occupies the target path, so the name is acceptable but the write fails. The
    // code is therefore Io, not the Invalid of a refused name.
    ASSERT_TRUE(engine::Files::CreateDirectories(Persistent("taken")));
    LanguageTable table;
    auto saved = table.Save("taken");
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().code, engine::ErrorCode::Io);
}

TEST_F(JsonConfigTest, CloneIsAnEqualRecordOfItsOwn) {
    LanguageTable table;
    table.languages = {"English"};
    auto copy = table.Clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->languages, table.languages);
    // Changing the copy and finding one language in the original shows that the two share no list.
    copy->languages.push_back("German");
    EXPECT_EQ(table.languages.size(), 1u);
}

}  // namespace
