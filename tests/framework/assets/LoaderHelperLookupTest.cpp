/*
 * Pins down the order in which LoaderHelper searches for an asset: the loaded packs in the order
 * they were added, then the built-in resources. The fixture plants the same names in several
 * places with different texts, so the text that comes back tells which holder answered. Tables of
 * names then go through the plain, the broad and the pack-limited lookup and the in-memory check,
 * all against that one setup. The last test takes a pack away and sees the next holder step in.
 */
#include "framework/LoaderHelper.h"

#include "framework/assets/AssetFixture.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"

namespace {

using spider::testing::AssetFixture;
using Tarnwick::Helpers::LoaderHelper;

class Lookup : public AssetFixture {
protected:
    // The base SetUp clears the registry and installs the platform, so it has to run before packs
    // are added and resources set. The order of the LoadPack calls is itself under test, since it
    // decides which pack answers first.
    void SetUp() override {
        AssetFixture::SetUp();
        LoadPack("first.assetbundle", {{"assets/builds/shared.txt", "first shared"},
                                       {"assets/builds/scenes/play_scene.prefab", R"({"name": "from pack"})"},
                                       {"assets/builds/kind.prefab", R"({"name": "a template"})"}});
        // Repeats shared.txt from the first pack, and holds kind as a text where the first pack
        // holds it as a template. Its bg_05.txt differs from the third pack's only by the style
        // folder.
        LoadPack("second.assetbundle", {{"assets/builds/shared.txt", "second shared"},
                                        {"assets/builds/only_second.txt", "only second"},
                                        {"assets/builds/kind.txt", "a text"},
                                        {"cards/style_a/bg_05.txt", "style a"}});
        LoadPack("third.assetbundle", {{"cards/style_b/bg_05.txt", "style b"}});
        // shared.txt is here too, so a lookup that tried the built-in resources before the packs
        // would show up as "built-in shared".
        UseResources({{"ui/icon.txt", "built-in icon"},
                      {"only_builtin.txt", "built-in only"},
                      {"shared.txt", "built-in shared"},
                      {"builtin_scene.prefab", R"({"name": "built-in"})"}});
    }
    static std::string Text(const std::shared_ptr<engine::TextAsset>& asset) { return asset ? asset->text() : "<none>"; }
};

TEST_F(Lookup, TextsAreFoundByTheFirstHolderThenTheBuiltInResources) {
    // Built-in names lose their extension and all up to the last Resources folder:
    // "Resources/a/Resources/ui/icon.png" comes down to "ui/icon", which finds ui/icon.txt
    // although a png was asked for.
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"", "<none>"},
        {"shared.txt", "first shared"},  // the pack listed first wins
        {"shared", "first shared"},
        {"only_second", "only second"},
        {"cards/style_b/bg_05.txt", "style b"},  // a folder picks its style's file
        {"cards/style_a/bg_05.txt", "style a"},
        {"ui/icon.png", "built-in icon"},  // the extension of the last part goes
        {"a/Resources/ui/icon.png", "built-in icon"},
        {"Resources/ui/icon.png", "built-in icon"},
        {"Resources/a/Resources/ui/icon.png", "built-in icon"},
        {"only_builtin", "built-in only"},
        {"missing.txt", "<none>"},
        {"scenes/shared.txt", "<none>"},  // a folder no pack has is no broad search
    };
    for (const auto& c : cases) EXPECT_EQ(Text(LoaderHelper::GetAsset<engine::TextAsset>(c.name)), c.expected) << c.name;
}

TEST_F(Lookup, ATemplateNameWithoutExtensionLooksForThePrefab) {
    // The name becomes play_scene.prefab and is found by its file name alone, though the pack
    // keeps it in a scenes folder; the full path checked below shows that.
    auto scene = LoaderHelper::GetAsset<engine::Template>("play_scene");
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->path(), "assets/builds/scenes/play_scene.prefab");
    ASSERT_TRUE(LoaderHelper::GetAsset<engine::Template>("builtin_scene"));
    // Other types keep the name as it is.
    EXPECT_EQ(LoaderHelper::GetAsset<engine::TextAsset>("play_scene"), nullptr);
}

TEST_F(Lookup, TheFirstHolderDecidesEvenWhenItsAssetIsOfAnotherKind) {
    // "kind" names a template in the first pack; the second pack's text is
    // not searched.
    EXPECT_EQ(LoaderHelper::GetAsset<engine::TextAsset>("kind"), nullptr);
    // With the extension the name no longer fits kind.prefab, so the first pack is not a holder
    // and the second pack's text is reached.
    EXPECT_EQ(Text(LoaderHelper::GetAsset<engine::TextAsset>("kind.txt")), "a text");
    ASSERT_TRUE(LoaderHelper::GetAsset<engine::Template>("kind"));
}

TEST_F(Lookup, TheBroadLookupAlsoMatchesAnAssetByItsFileName) {
    // A name may give just the tail of a path: "style_b/bg_05.txt" finds cards/style_b/bg_05.txt.
    // The folders it does give must match, which is why scenes/shared.txt finds nothing.
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"builds/shared.txt", "first shared"},
        {"scenes/shared.txt", "<none>"},  // assets/builds/shared.txt is in another folder
        {"builds/only_second.txt", "only second"},
        {"style_b/bg_05.txt", "style b"},
        {"bg_05.txt", "style a"},  // the direct name test of the second pack, before the third
        {"ui/icon.png", "built-in icon"},
        {"nowhere/missing.txt", "<none>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text(LoaderHelper::GetAssetByBroad<engine::TextAsset>(c.name)), c.expected) << c.name;
}

TEST_F(Lookup, TheBundleLookupSearchesOnlyTheNamedPacksInTheirOrder) {
    using Bundles = std::vector<std::string>;
    // The list's order overrides the order of loading: with second named before first, shared.txt
    // is "second shared". An empty list means no packs at all, not all of them.
    const struct {
        Bundles bundles;
        const char* name;
        const char* expected;
    } cases[] = {
        {{"second.assetbundle", "first.assetbundle"}, "shared.txt", "second shared"},
        {{"Vospel-GooglePlay/first.assetbundle"}, "shared.txt", "first shared"},
        {{"third.assetbundle"}, "bg_05.txt", "style b"},
        {{"first.assetbundle"}, "only_second.txt", "<none>"},
        {{"first.assetbundle"}, "only_builtin.txt", "<none>"},  // built-in resources are not searched
        {{"missing.assetbundle"}, "shared.txt", "<none>"},
        {{}, "shared.txt", "<none>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text(LoaderHelper::GetAsset<engine::TextAsset>(c.bundles, c.name)), c.expected) << c.name;
}

TEST_F(Lookup, AnAssetIsInMemoryInAPackOrAmongTheBuiltInResources) {
    // No asset type is asked for here. only_builtin.png counts as present because the built-in
    // lookup drops the extension and finds only_builtin.txt.
    const struct {
        const char* name;
        bool expected;
    } cases[] = {
        {"shared.txt", true}, {"cards/style_b/bg_05.txt", true}, {"ui/icon.png", true},
        {"only_builtin.png", true}, {"missing.txt", false}, {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(LoaderHelper::IsAssetInMemory(c.name), c.expected) << c.name;
}

TEST_F(Lookup, UnloadingAPackKeepsTakenAssetsAndLetsTheNextHolderAnswer) {
    // Taken before the unload and read again after it, to show that an asset already handed out
    // outlives its pack's place in the registry.
    auto taken = LoaderHelper::GetAsset<engine::TextAsset>("shared.txt");
    LoaderHelper::UnloadAsset("first", true);  // not a pack name: nothing happens
    // The name of an asset inside a pack does not unload that pack, so the first pack still
    // answers on the next line.
    LoaderHelper::UnloadAsset("shared.txt", true);
    EXPECT_EQ(Text(LoaderHelper::GetAsset<engine::TextAsset>("shared.txt")), "first shared");

    // Pack names match without regard to letter case or the leading folder, so this unloads
    // first.assetbundle and leaves two of the three packs.
    LoaderHelper::UnloadAsset("Vospel-GooglePlay/FIRST.AssetBundle", false);
    EXPECT_EQ(Text(LoaderHelper::GetAsset<engine::TextAsset>("shared.txt")), "second shared");
    EXPECT_EQ(Text(taken), "first shared");
    EXPECT_EQ(engine::PackRegistry::Global().All().size(), 2u);
}

}  // namespace
