#include "framework/LoaderHelper.h"

#include "framework/assets/AssetFixture.h"
#include "engine/assets/TextAsset.h"

namespace {

using spider::testing::AssetFixture;
using Tarnwick::Helpers::LoaderHelper;

class LoadBundles : public AssetFixture {
protected:
    std::string Text(const std::string& name) {
        auto asset = LoaderHelper::GetAsset<engine::TextAsset>(name);
        return asset ? asset->text() : "<none>";
    }
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

TEST_F(LoadBundles, LoadedPacksStayAndTheRestComeFromTheDataFolderBeforeTheShippedFiles) {
    LoadPack("local.assetbundle", {{"where.txt", "loaded local"}});
    WritePack("shipped", "local.assetbundle", {{"where.txt", "shipped local"}});
    LoadPack("config.assetbundle", {{"config.txt", "loaded config"}});
    WritePack("data", "common.assetbundle", {{"common.txt", "data common"}});
    WritePack("shipped", "common.assetbundle", {{"common.txt", "shipped common"}});

    LoaderHelper::LoadBundles({"local.assetbundle", "config.assetbundle", "common.assetbundle"}, count);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Text("where.txt"), "loaded local");
    EXPECT_EQ(Text("common.txt"), "data common");
    EXPECT_EQ(engine::PackRegistry::Global().All().size(), 3u);

    // Loaded now: a second call loads nothing again and calls back once too.
    LoaderHelper::LoadBundles({"common.assetbundle"}, count);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(engine::PackRegistry::Global().All().size(), 3u);
}

TEST_F(LoadBundles, APackFileThatDoesNotLoadFallsToTheShippedCopy) {
    Write("data/Vospel-GooglePlay/common.assetbundle", {'n', 'o', 't', ' ', 'z', 'i', 'p'});
    WritePack("shipped", "common.assetbundle", {{"common.txt", "shipped common"}});
    LoaderHelper::LoadBundles({"common.assetbundle"}, count);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Text("common.txt"), "shipped common");
    EXPECT_TRUE(log.Contains("does not load"));
}

TEST_F(LoadBundles, APackFoundNowhereHoldsBackTheCallbackAndSaysWhereItLooked) {
    WritePack("shipped", "local.assetbundle", {{"where.txt", "shipped local"}});
    LoaderHelper::LoadBundles({"local.assetbundle", "absent.assetbundle"}, count);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Text("where.txt"), "shipped local");  // the others still load
    EXPECT_TRUE(log.Contains("absent.assetbundle"));
    EXPECT_TRUE(log.Contains(data / "shipped/Vospel-GooglePlay/absent.assetbundle"));

    LoaderHelper::LoadBundles({}, count);  // no names, no callback
    EXPECT_EQ(calls, 0);
}

TEST_F(LoadBundles, NamesThatAreNotPlainFileNamesReachNoFile) {
    // Each would reach a loadable pack if it were joined to a folder.
    WritePack("data", "outside.assetbundle", {{"outside.txt", "outside"}});
    WritePack("shipped", "sub/inner.assetbundle", {{"outside.txt", "inner"}});
    const std::string absolute = data / "data/Vospel-GooglePlay/outside.assetbundle";
    for (const std::string& name : {std::string("../../data/Vospel-GooglePlay/outside.assetbundle"), absolute,
                                   std::string("sub/inner.assetbundle"), std::string("sub\\inner.assetbundle"),
                                   std::string("outside.assetbundle\0x", 21), std::string(".."), std::string()}) {
        LoaderHelper::LoadBundles({name}, count);
        EXPECT_EQ(calls, 0) << name;
        EXPECT_TRUE(engine::PackRegistry::Global().All().empty()) << name;
    }
    EXPECT_TRUE(log.Contains("not a plain file name"));
}

}  // namespace
