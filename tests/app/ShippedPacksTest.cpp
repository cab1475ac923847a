/*
 * Loads the built packs through LoadShippedPacks and checks the registry against the pack lists,
 * then checks that a missing folder makes the load fail. The application facts, the current
 * platform, the lists and the registry are global, so the fixture sets or clears them before each
 * test and undoes them afterwards.
 */
#include "app/ShippedPacks.h"

#include "engine/assets/AssetPack.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/assets/PackRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "framework/LoaderHelper.h"
#include "framework/StreamAssetHelper.h"

#include <gtest/gtest.h>

namespace {

// The build's own shipped packs, loaded as the program loads them at start.
class ShippedPacksTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ApplicationFacts facts;
        facts.streamingAssetsPath = SPIDER_BINARY_DIR;
        engine::Application::Configure(facts);
        platform->SetResources(std::make_unique<engine::BuiltinResources>(SPIDER_BINARY_DIR "/Resources"));
        engine::Platform::SetCurrent(platform.get());
        Tarnwick::Helpers::StreamAssetHelper::Dispose();
        engine::PackRegistry::Global().Clear();
    }
    // Packs and lists are dropped while the platform is still current, and the current pointer is
    // cleared before the platform member is destroyed.
    void TearDown() override {
        engine::PackRegistry::Global().Clear();
        Tarnwick::Helpers::StreamAssetHelper::Dispose();
        engine::Platform::SetCurrent(nullptr);
        engine::Application::Reset();
    }
    engine::LogCapture log;
    std::unique_ptr<engine::Platform> platform = engine::Platform::CreateScripted();
};

TEST_F(ShippedPacksTest, EveryListedPackLoadsAndTheAppsScreensAreFound) {
    engine::World world;
    ASSERT_TRUE(spider::app::LoadShippedPacks(world)) << "content not built in " SPIDER_BINARY_DIR;
    const auto lists = Tarnwick::Helpers::StreamAssetHelper::Get();
    // Two local packs and three from the other list, for example, must give exactly five
    // registered packs.
    EXPECT_EQ(engine::PackRegistry::Global().All().size(), lists->builds_local.size() + lists->builds_files_both.size());
    EXPECT_NE(Tarnwick::Helpers::LoaderHelper::GetAsset<engine::Template>("house_ad"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(ShippedPacksTest, AListedPackThatIsMissingFailsTheLoad) {
    engine::ApplicationFacts facts;
    facts.streamingAssetsPath = "/nonexistent-shipped-folder";
    // Replaces the folder set in SetUp, so the same lists now point at files that do not exist.
    engine::Application::Configure(facts);
    engine::World world;
    EXPECT_FALSE(spider::app::LoadShippedPacks(world));
    // The log must name the full path of the pack that could not be loaded.
    EXPECT_TRUE(log.Contains("/nonexistent-shipped-folder/Vospel-GooglePlay/local.assetbundle"));
}

}  // namespace
