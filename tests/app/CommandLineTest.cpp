#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>

using spider::app::ParseCommandLine;

TEST(CommandLineTest, ParsesOptionsAndRejectsBadOnes) {
    auto ok = ParseCommandLine({"--offscreen", "--frames", "10", "--size", "540x960", "--seed", "7",
                                "--data-dir", "/tmp/x", "--ads", "none", "--quit-after", "2.5"});
    ASSERT_TRUE(ok.ok) << ok.error;
    EXPECT_TRUE(ok.options.offscreen);
    EXPECT_EQ(*ok.options.frames, 10);
    EXPECT_EQ(*ok.options.width, 540);
    EXPECT_EQ(*ok.options.height, 960);
    EXPECT_EQ(*ok.options.seed, 7u);
    EXPECT_EQ(ok.options.dataDir, "/tmp/x");
    EXPECT_EQ(ok.options.ads, "none");
    EXPECT_DOUBLE_EQ(*ok.options.quitAfter, 2.5);

    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"}, {"--frames"}, {"--frames", "ten"}, {"--frames", "-1"}, {"--size", "540"},
        {"--size", "0x0"}, {"--ads", "lots"}, {"--seed", "1.5"}, {"--data-dir", ""},
    };
    for (auto& args : bad) EXPECT_FALSE(ParseCommandLine(args).ok) << args[0];
}

namespace {

int RunSpider(const std::string& args) {
    std::string cmd = std::string(SPIDER_BINARY_DIR) + "/spider " + args + " >/dev/null 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(AppTest, OffscreenFramesExitCleanlyAndUnknownFlagsExitTwo) {
    EXPECT_EQ(RunSpider("--offscreen --frames 10"), 0);
    EXPECT_EQ(RunSpider("--help"), 0);
    EXPECT_EQ(RunSpider("--no-such-flag"), 2);
}
