/*
 * Checks which set of platform services is current and how the desktop clipboard and game services
 * behave without a window. With nothing installed, `Current` hands out a working fallback, and
 * destroying an installed set brings that same fallback back.
 */
#include "engine/platform/phone/Clipboard.h"
#include "engine/platform/phone/GameServices.h"
#include "engine/platform/phone/LocalNotifications.h"
#include "engine/platform/Platform.h"
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Platform, CurrentFallsBackToScriptedServices) {
    Platform::SetCurrent(nullptr);
    Platform& fallback = Platform::Current();
    fallback.settings().SetInt("x", 1);
    EXPECT_EQ(fallback.settings().GetInt("x"), 1);

    auto scripted = Platform::CreateScripted();
    Platform::SetCurrent(scripted.get());
    EXPECT_EQ(&Platform::Current(), scripted.get());
    // No `SetCurrent` call follows, so the destructor itself must clear the pointer.
    scripted.reset();
    EXPECT_EQ(&Platform::Current(), &fallback) << "a destroyed set uninstalls itself";
}

TEST(DesktopServices, ClipboardAndGameServicesWithoutAWindow) {
    DesktopClipboard clipboard;
    clipboard.SetText("player record");
    EXPECT_EQ(clipboard.GetText(), "player record");

    DesktopGameServices games;
    EXPECT_FALSE(games.IsAuthenticated());
    // Starts as true, so a false afterwards proves the callback ran during the call.
    bool reported = true;
    games.ReportScore(1200, "board", [&](bool ok) { reported = ok; });
    EXPECT_FALSE(reported);
}

}  // namespace
