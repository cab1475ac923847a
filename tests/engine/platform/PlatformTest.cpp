#include "engine/assets/BuiltinResources.h"
#include "engine/assets/TextAsset.h"
#include "engine/platform/Application.h"
#include "engine/platform/phone/Clipboard.h"
#include "engine/platform/phone/GameServices.h"
#include "engine/platform/phone/LocalNotifications.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Platform, DesktopSetOwnsItsDataFolderAlone) {
    spider::test::TempFolder dir;
    DesktopOptions options;
    options.dataDir = dir / "data";
    options.programFolder = SPIDER_BINARY_DIR;
    auto created = Platform::CreateDesktop(options);
    ASSERT_TRUE(created) << created.error().message;
    auto platform = std::move(created).value();
    EXPECT_EQ(Application::persistentDataPath(), dir / "data");
    EXPECT_EQ(Application::streamingAssetsPath(), SPIDER_BINARY_DIR);

    platform->settings().SetString("Language", "French");
    ASSERT_TRUE(platform->settings().Save());
    EXPECT_TRUE(Files::Exists(dir / "data/stored_settings.json"));
    EXPECT_TRUE(platform->resources().Load<TextAsset>("builds_local")) << "the build's resources are found";

    auto second = Platform::CreateDesktop(options);
    ASSERT_FALSE(second);
    EXPECT_EQ(second.error().code, ErrorCode::InUse) << second.error().message;

    platform.reset();
    auto again = Platform::CreateDesktop(options);
    ASSERT_TRUE(again) << again.error().message;
    EXPECT_EQ(again.value()->settings().GetString("Language"), "French");
    Application::Reset();
}

TEST(Platform, CurrentFallsBackToScriptedServices) {
    Platform::SetCurrent(nullptr);
    Platform& fallback = Platform::Current();
    fallback.settings().SetInt("x", 1);
    EXPECT_EQ(fallback.settings().GetInt("x"), 1);

    auto scripted = Platform::CreateScripted();
    Platform::SetCurrent(scripted.get());
    EXPECT_EQ(&Platform::Current(), scripted.get());
    scripted.reset();
    EXPECT_EQ(&Platform::Current(), &fallback) << "a destroyed set uninstalls itself";
}

TEST(DesktopServices, ClipboardAndGameServicesWithoutAWindow) {
    DesktopClipboard clipboard;
    clipboard.SetText("player record");
    EXPECT_EQ(clipboard.GetText(), "player record");

    DesktopGameServices games;
    EXPECT_FALSE(games.IsAuthenticated());
    bool reported = true;
    games.ReportScore(1200, "board", [&](bool ok) { reported = ok; });
    EXPECT_FALSE(reported);
}

}  // namespace
