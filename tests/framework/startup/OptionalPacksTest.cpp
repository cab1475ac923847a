// Packs the start-up loads when they are on the device and skips otherwise.
#include "framework/startup/StartUpFixture.h"

#include "engine/storage/Files.h"
#include "framework/MySceneManager.h"
#include "framework/MySolitaireHelper.h"
#include "services/GoogleAdHelper.h"

#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using Tarnwick::ScenesManager::MySceneManager;

bool Loaded(const std::string& pack) { return engine::PackRegistry::Global().Find(pack) != nullptr; }

// The build's shipped files without the common pack: neither in the pack
// folder nor in the shipped-file lists.
class WithoutCommonPack : public spider::testing::StartUpFixture {
protected:
    std::string ShippedFolder() override { return shipped.Path(); }
    std::string ResourcesFolder() override { return shipped / "Resources"; }

    void SetUp() override {
        const fs::path packs = fs::path(shipped.Path()) / "Vospel-GooglePlay";
        fs::create_directories(packs);
        for (const auto& entry : fs::directory_iterator(SPIDER_BINARY_DIR "/Vospel-GooglePlay"))
            if (entry.path().filename() != "common.assetbundle")
                fs::create_symlink(entry.path(), packs / entry.path().filename());
        fs::create_directories(shipped / "Resources");
        for (const char* list : {"builds_local.txt", "builds_files_both.txt"}) {
            std::ifstream in(std::string(SPIDER_BINARY_DIR "/Resources/") + list);
            std::ofstream out(shipped / ("Resources/" + std::string(list)));
            for (std::string line; std::getline(in, line);)
                if (line.find("common.assetbundle") == std::string::npos) out << line << "\n";
        }
        StartUpFixture::SetUp();
    }

    spider::test::TempFolder shipped;
};

TEST_F(WithoutCommonPack, TheStartUpGoesStraightOnToTheThemePacksAndToItsEnd) {
    ASSERT_FALSE(MySolitaireHelper::IsAtLocal("common.assetbundle"));
    RunSplash();
    // The theme packs come in the same frame as the loading screen.
    EXPECT_TRUE(MySceneManager::GetFront()->GetTopScene());
    for (const char* pack : {"play_backgrounds_1.assetbundle", "theme_skins_1.assetbundle",
                             "poker_backgrounds_poker_back_1.assetbundle", "poker_front_suit_1.assetbundle"})
        EXPECT_TRUE(Loaded(pack)) << pack;
    EXPECT_FALSE(Loaded("common.assetbundle"));
    // The card views and the table need the common pack: the start-up says
    // so and ends all the same, with the loading screen gone and the services started.
    while (Now() < 0.6) Step();
    EXPECT_EQ(MySceneManager::GetFront()->SceneCount(), 0);
    EXPECT_NE(GoogleAdHelper::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("no card view template Poker_Vertical.prefab"));
    EXPECT_FALSE(Loaded("common.assetbundle"));
}

// Pack loading by name: only what is on the device, each caller called back once.
class PackLoading : public spider::testing::StartUpFixture {};

TEST_F(PackLoading, OnlyPacksOnTheDeviceAreLoadedAndTheCallerHearsOnce) {
    int calls = 0;
    auto count = [&calls] { ++calls; };
    // None on the device: at once, in the caller's frame.
    MySolitaireHelper::LoadDefaultBundles(std::vector<std::string>{"no_such.assetbundle", ""}, count);
    MySolitaireHelper::LoadDefaultBundles("no_such.assetbundle", count);
    EXPECT_EQ(calls, 2);
    // A name that is not a plain file name is never asked for, even when a
    // file of that name lies in the data folder: the loader would refuse it
    // and never call back.
    ASSERT_TRUE(engine::Files::ReplaceWhole(data / "Vospel-GooglePlay/sub/x.assetbundle", std::string("x")));
    MySolitaireHelper::LoadDefaultBundles(std::vector<std::string>{"sub/x.assetbundle"}, count);
    EXPECT_EQ(calls, 3);
    // The ones on the device, in their order, then one call.
    MySolitaireHelper::LoadDefaultBundles(
        std::vector<std::string>{"missing.assetbundle", "theme_skins_2.assetbundle", "poker_front_suit_2.assetbundle"},
        count);
    EXPECT_EQ(calls, 3);
    for (int frame = 0; frame < 3; ++frame) Step();
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(Loaded("theme_skins_2.assetbundle"));
    EXPECT_TRUE(Loaded("poker_front_suit_2.assetbundle"));
    // The common pack, by the form without a name.
    MySolitaireHelper::LoadDefaultBundles(count);
    for (int frame = 0; frame < 3; ++frame) Step();
    EXPECT_EQ(calls, 5);
    EXPECT_TRUE(Loaded("common.assetbundle"));
}

}  // namespace
