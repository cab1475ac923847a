/*
 * Tests the gate in front of opening an address and what the desktop opener hands to the program
 * it starts. An address first goes through Check, which answers with a reason for refusal or with
 * nothing. OpenURL then either logs a warning and returns false, or passes the address on. A
 * scripted opener records what got through, while the desktop tests start a real process.
 */
#include "engine/core/Log.h"
#include "engine/platform/phone/UrlOpener.h"
#include "engine/storage/Files.h"

#include "support/TempFolder.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

using namespace engine;

namespace {

TEST(UrlOpener, AcceptsOnlyPlainWebAndMailAddresses) {
    const std::pair<const char*, bool> cases[] = {
        {"https://play.example.com/store/apps/details?id=com.vospel.spider", true},
        {"http://example.com/privacy", true},
        {"HTTPS://EXAMPLE.COM/terms#top", true},
        {"mailto:support@example.com?subject=Spider%20Solitaire_com.vospel.spider&body=", true},
        {"https://[::1]:8443/x", true},
        {"file:///etc/passwd", false},
        {"FILE:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/x", false},
        {"intent://x", false},
        {"https://example.com/a;rm -rf ~", false},
        {"https://example.com/$(id)", false},
        {"https://example.com/`id`", false},
        {"https://example.com/a|b", false},
        {"https://example.com/a&&b'c", false},
        {"https://example.com/a>b", false},
        {"https://example.com/a b", false},
        {"https://example.com/a\nb", false},
        {"https://example.com/\\x", false},
        {"https://example.com/ä", false},
        {"--help", false},
        {"https://", false},
        {"https:///path", false},
        {"https:example.com", false},
        {"mailto:", false},
        {"", false},
    };
    for (const auto& [url, allowed] : cases) {
        // Check returns the reason for refusal, so an empty text means accepted. A failed case
        // prints that reason beside the address.
        EXPECT_EQ(UrlOpener::Check(url).empty(), allowed) << url << ": " << UrlOpener::Check(url);
    }
}

TEST(UrlOpener, RefusedAddressesAreLoggedAndNeverLaunched) {
    ScriptedUrlOpener opener;
    LogCapture log;
    EXPECT_FALSE(opener.OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(opener.OpenURL("https://x.example/$(reboot)"));
    EXPECT_TRUE(opener.opened.empty());
    // One warning for each of the two refusals above. The count is taken before the accepted
    // address is opened.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(opener.OpenURL("https://x.example/ok"));
    EXPECT_EQ(opener.opened, std::vector<std::string>{"https://x.example/ok"});
}

// The desktop opener gets the address as its one argument, untouched.
TEST(DesktopUrlOpener, PassesTheAddressAsOneArgument) {
    spider::test::TempFolder dir;
    const std::string script = dir / "fake-open";
    const std::string out = dir / "args.txt";
    // printf repeats its format for each argument, so the file holds the argument count and then
    // the arguments, each closed by a bar. Writing to a .part file and renaming it keeps the loop
    // below from reading half a result.
    Files::ReplaceWhole(script, "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" + out + ".part' && mv '" + out + ".part' '" + out + "'\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    DesktopUrlOpener opener(script);
    // A shell would cut this address at the &, and decoding would change %20 or the plus sign.
    const std::string url = "mailto:help@example.com?subject=a%20b&body=c+d";
    ASSERT_TRUE(opener.OpenURL(url));
    // The script runs on its own after OpenURL returns, so its result is awaited for 500 turns of
    // 2 ms, about a second.
    for (int i = 0; i < 500 && !Files::Exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(Files::ReadText(out), "1|" + url + "|");
}

TEST(DesktopUrlOpener, AMissingOpenerOnlyLogs) {
    DesktopUrlOpener opener("/no/such/opener");
    LogCapture log;
    EXPECT_FALSE(opener.OpenURL("https://example.com/"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot start"));
}

}  // namespace
