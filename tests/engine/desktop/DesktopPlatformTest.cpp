/*
 * Creates the desktop platform on a temporary data folder and checks that a second one on the same
 * folder is refused until the first is gone, and that saved settings outlive the platform that
 * wrote them.
 */
#include "engine/desktop/DesktopPlatform.h"

#include "engine/assets/BuiltinResources.h"
#include "engine/assets/TextAsset.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(DesktopPlatform, OwnsItsDataFolderAlone) {
    spider::test::TempFolder dir;
    DesktopOptions options;
    options.dataDir = dir / "data";
    options.programFolder = SPIDER_BINARY_DIR;
    auto created = DesktopPlatform::Create(options);
    ASSERT_TRUE(created) << created.error().message;
    auto platform = std::move(created).value();
    EXPECT_EQ(Application::persistentDataPath(), dir / "data");
    EXPECT_EQ(Application::streamingAssetsPath(), SPIDER_BINARY_DIR);

    platform->settings().SetString("Language", "French");
    ASSERT_TRUE(platform->settings().Save());
    EXPECT_TRUE(Files::Exists(dir / "data/stored_settings.json"));
    EXPECT_TRUE(platform->resources().Load<TextAsset>("builds_local")) << "the build's resources are found";

    // The first platform is still alive and holds the folder, so creation must fail with InUse
    // rather than share it.
    auto second = DesktopPlatform::Create(options);
    ASSERT_FALSE(second);
    EXPECT_EQ(second.error().code, ErrorCode::InUse) << second.error().message;

    // Destroying the platform releases the folder; the next one can then read the language back
    // from what was saved.
    platform.reset();
    auto again = DesktopPlatform::Create(options);
    ASSERT_TRUE(again) << again.error().message;
    EXPECT_EQ(again.value()->settings().GetString("Language"), "French");
    Application::Reset();
}

}  // namespace
