/*
 * Checks the server clock against the fixture's fixed device clock, the disconnect on focus
 * changes, and which log calls produce output. The clock and focus tests need the fixture's device
 * and world, while the log test only captures the log.
 */
#include "ClockFixture.h"

#include "engine/core/Log.h"
#include "framework/LogHelper.h"
#include "framework/ServerHelper.h"

using Tarnwick::Helpers::LogHelper;
using Tarnwick::Helpers::ServerHelper;

namespace {

class ServerHelperTest : public spider::testing::ClockFixture {};

// The server's clock is the device's plus the offset, read anew each time
// (unlike the game clock).
TEST_F(ServerHelperTest, TheServerClockIsTheDevicesPlusItsOffset) {
    ServerHelper* server = ServerHelper::Get();
    server->Offset = engine::TimeSpan(0, 1, 0, 0);
    EXPECT_EQ(server->Now(), engine::DateTime(2024, 3, 11, 0, 59, 0));
    // The device now stands at 23:59 on the 11th, 21:59 UTC; the one-hour offset makes that 22:59.
    device.Advance(engine::TimeSpan(1, 0, 0, 0));
    EXPECT_EQ(server->UtcNow(), engine::DateTime(2024, 3, 11, 22, 59, 0));
}

TEST_F(ServerHelperTest, EachFocusChangeDisconnectsAndSaysSo) {
    ServerHelper* server = ServerHelper::Get();
    int changes = 0;
    server->onChanged.Add([&] { ++changes; });
    for (bool focused : {false, true}) {
        // Set again on each pass, since the previous focus change cleared it.
        server->IsConnect = true;
        world->SendApplicationFocus(focused);
        EXPECT_FALSE(server->IsConnect);
    }
    EXPECT_EQ(changes, 2);
}

TEST(LogHelper, WritesOnlyNumberLists) {
    engine::LogCapture log;
    LogHelper::Log("hidden");
    LogHelper::LogWarningFormat("hidden {0}", 1);
    LogHelper::LogError("hidden");
    LogHelper::LogListInt("deal", {3, 1, 4});
    EXPECT_FALSE(log.Contains("hidden"));
    // Each number is followed by the separator, the last one included.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "deal:3 , 1 , 4 , "));
}

}  // namespace
