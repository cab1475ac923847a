/*
 * Tests what the program knows of the packs that ship with a build: the lists that name them, the
 * cache code made from the build time, and the file name and root folder worked out for a pack.
 * Most tests write small built-in texts first and then ask the helpers, which read them through
 * the current platform; one test uses the real build output instead. StreamAssetHelper is one
 * shared instance, so the fixture disposes of it after each test. The pack name and root path
 * tests need no fixture.
 */
#include "framework/AssetBundleCacheHelper.h"
#include "framework/AssetBundleExtensions.h"
#include "framework/StreamAssetHelper.h"

#include "framework/assets/AssetFixture.h"

#include <fstream>
#include <sstream>

namespace {

using spider::testing::AssetFixture;
using Tarnwick::Extensions::AssetBundleExtensions;
using Tarnwick::Helpers::AssetBundleCacheHelper;
using Tarnwick::Helpers::StreamAssetHelper;

class ShippedPacks : public AssetFixture {
protected:
    // Disposes of the shared helper while the test's platform is still installed, so that no lists
    // from this test's resources carry over to the next one.
    void TearDown() override {
        StreamAssetHelper::Dispose();
        AssetFixture::TearDown();
    }
};

TEST_F(ShippedPacks, TheListsAreTheTrimmedNonEmptyLinesOfTheBuiltInTexts) {
    // Mixes padded, empty, tab-only and CRLF-ended lines, and the second text has no final
    // newline; just the pack names may come out, in their order and with their folder.
    UseResources({{"builds_files_both.txt", "  Vospel-GooglePlay/common.assetbundle \n\n\t\nVospel-GooglePlay/config.assetbundle\r\n"},
                  {"builds_local.txt", "Vospel-GooglePlay/local.assetbundle"}});
    const auto helper = StreamAssetHelper::Get();
    EXPECT_EQ(helper->builds_files_both, (std::vector<std::string>{"Vospel-GooglePlay/common.assetbundle",
                                                                   "Vospel-GooglePlay/config.assetbundle"}));
    EXPECT_EQ(helper->builds_local, (std::vector<std::string>{"Vospel-GooglePlay/local.assetbundle"}));

    // A bare name stands for one in the Vospel-GooglePlay folder, and letter case does not matter.
    // Another folder is not cut off, so other/common.assetbundle is in neither list.
    const struct {
        const char* name;
        bool local, both;
    } cases[] = {
        {"local.assetbundle", true, false},
        {"Vospel-GooglePlay/local.assetbundle", true, false},
        {"common.assetbundle", false, true},
        {"CONFIG.assetbundle", false, true},
        {"Vospel-GooglePlay.assetbundle", false, true},  // the manifest pack, in no list
        {"Vospel-GooglePlay/Vospel-GooglePlay.assetbundle", false, true},
        {"other/common.assetbundle", false, false},
        {"fetched.assetbundle", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(helper->IsAtLocal(c.name), c.local) << c.name;
        EXPECT_EQ(helper->IsAtBoth(c.name), c.both) << c.name;
        EXPECT_EQ(helper->IsAtStreamAsset(c.name), c.local || c.both) << c.name;
    }
}

TEST_F(ShippedPacks, AMissingListIsLoggedAsAFaultOfTheBuild) {
    UseResources({{"builds_local.txt", "Vospel-GooglePlay/local.assetbundle\n"}});
    // A missing list reads as empty and is logged, and the list that does exist goes on working.
    EXPECT_TRUE(StreamAssetHelper::Get()->builds_files_both.empty());
    EXPECT_TRUE(log.Contains("builds_files_both is missing"));
    EXPECT_TRUE(StreamAssetHelper::Get()->IsAtLocal("local.assetbundle"));
}

// Reads in binary, so two files compare byte for byte, line ends included. A file that cannot be
// opened reads as an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The build's own lists name packs that ship beside them.
TEST_F(ShippedPacks, TheBuildsListsNameShippedPacks) {
    // Points at the real build output and not at the test's own folder, so the content has to be
    // built before this test can pass.
    const std::string built = SPIDER_BINARY_DIR;
    const std::string resources = built + "/Resources";
    ASSERT_TRUE(engine::Files::Exists(resources + "/builds_local.txt")) << "content not built in " << built;
    platform->SetResources(std::make_unique<engine::BuiltinResources>(resources));
    const auto helper = StreamAssetHelper::Get();
    // An empty list would let the loop below pass without checking a single entry, so both must
    // hold something.
    ASSERT_FALSE(helper->builds_local.empty());
    ASSERT_FALSE(helper->builds_files_both.empty());
    for (const auto* list : {&helper->builds_local, &helper->builds_files_both})
        for (const auto& entry : *list) {
            EXPECT_TRUE(entry.starts_with("Vospel-GooglePlay/")) << entry;
            // Entries already carry their folder, so they are joined to the build root and not to
            // the pack folder.
            EXPECT_TRUE(engine::Files::Exists(built + "/" + entry)) << entry;
        }
    EXPECT_TRUE(helper->IsAtLocal("local.assetbundle"));
    EXPECT_FALSE(helper->IsAtBoth("local.assetbundle"));
    EXPECT_EQ(ReadFile(resources + "/builds_local.txt"), ReadFile(built + "/Vospel-GooglePlay/builds_local"));
}

TEST_F(ShippedPacks, TheCacheCodeCountsWholeHoursSince2020) {
    // Minutes and seconds are dropped: 2020-01-02 01:30 is 24 + 1 = 25 hours. 2024-03-05 is 1525
    // days after the start of 2020, and 1525 * 24 + 13 = 36613. A text that is no date gives 1.
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"2020-01-01 00:59:59", 0},
        {"2020-01-02 01:30:00", 25},
        {"2024-03-05T13:05:00", 36613},
        {"not a date", 1},
    };
    for (const auto& c : cases) {
        // Rewrites the same file for each case, so the code has to be worked out anew on each
        // call; a value kept from the first case would fail the second.
        UseResources({{"build_version_time.txt", c.text}});
        EXPECT_EQ(AssetBundleCacheHelper::GetCacheCode(), c.expected) << c.text;
    }
    UseResources({});
    EXPECT_EQ(AssetBundleCacheHelper::GetCacheCode(), 1);
}

TEST(AssetBundleExtensionsTest, TheRootPathIsTheLongestFolderStartingEveryName) {
    using Names = std::vector<std::string>;
    // In the backslash case a/b does not start the first name as written, so the answer shortens
    // to a, which starts both. Names that share no folder, or have none, give an empty path.
    const struct {
        Names names;
        const char* expected;
    } cases[] = {
        {{"a/b/c.png", "a/d.png"}, "a"},
        {{"a/b/c.png", "a/b/d.png"}, "a/b"},
        {{"a\\b\\c.png", "a/b/d.png"}, "a"},    // names themselves are compared as they are
        {{"a/b/c.png", "x/d.png"}, ""},
        {{"top.png"}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(AssetBundleExtensions::GetRootPath(c.names), c.expected) << c.names.size();
}

TEST(AssetBundleExtensionsTest, APackIsNamedByItsFileAndRootedAtItsAssets) {
    engine::PackWriter writer;
    writer.Add("assets/builds/config/a.txt", std::string("a"));
    writer.Add("assets/builds/local/b.txt", std::string("b"));
    // Both packs are built from the same entries and differ in name alone; the one without a name
    // is expected to answer with the manifest pack's file name.
    auto named = engine::AssetPack::LoadFromMemory(*writer.Build(), "config.assetbundle");
    auto unnamed = engine::AssetPack::LoadFromMemory(*writer.Build(), "");
    ASSERT_TRUE(named && unnamed);
    EXPECT_EQ(AssetBundleExtensions::FileName(*named), "config.assetbundle");
    EXPECT_EQ(AssetBundleExtensions::FileName(*unnamed), "Vospel-GooglePlay.assetbundle");
    // The entries lie in assets/builds/config and assets/builds/local, so the longest folder they
    // share is assets/builds.
    EXPECT_EQ(AssetBundleExtensions::GetRootPath(*named), "assets/builds");
}

}  // namespace
