/*
 * Checks the option parser by calling it directly, then checks the exit codes of the built program
 * through a shell. Each AppTest case gets a new temporary data folder, removed after the case, so
 * runs in different cases share no saved files.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

using spider::app::ParseCommandLine;

TEST(CommandLineTest, ParsesOptionsAndRejectsBadOnes) {
    auto ok = ParseCommandLine({"--offscreen", "--frames", "10", "--size", "540x960", "--seed", "7",
                                "--data-dir", "/tmp/x", "--ads", "none", "--quit-after", "2.5", "--version"});
    ASSERT_TRUE(ok.ok) << ok.error;
    EXPECT_TRUE(ok.options.offscreen);
    EXPECT_EQ(*ok.options.frames, 10);
    EXPECT_EQ(*ok.options.width, 540);
    EXPECT_EQ(*ok.options.height, 960);
    EXPECT_EQ(*ok.options.seed, 7u);
    EXPECT_EQ(ok.options.dataDir, "/tmp/x");
    EXPECT_EQ(ok.options.ads, "none");
    EXPECT_DOUBLE_EQ(*ok.options.quitAfter, 2.5);
    EXPECT_TRUE(ok.options.version);

    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"}, {"--frames"}, {"--frames", "ten"}, {"--frames", "-1"}, {"--size", "540"},
        {"--size", "0x0"}, {"--ads", "lots"}, {"--seed", "1.5"}, {"--data-dir", ""},
        // Numbers that are none: a run told to stop after them would never stop.
        {"--quit-after", "nan"}, {"--quit-after", "-nan"}, {"--quit-after", "inf"}, {"--quit-after", "-inf"},
        {"--quit-after", "infinity"}, {"--quit-after", "NAN(1)"}, {"--quit-after", "-0.5"},
    };
    // The message prints the flag and the last word; for a flag given without a value the two are
    // the same word.
    for (auto& args : bad) EXPECT_FALSE(ParseCommandLine(args).ok) << args[0] << " " << args.back();
}

namespace {

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/spider-app-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dataDir = tmpl;
    }
    void TearDown() override { std::filesystem::remove_all(dataDir); }

    // args goes in unquoted, so the shell splits it into words.
    int Run(const std::string& args, const std::string& suffix = " >/dev/null 2>&1") {
        std::string cmd = std::string(SPIDER_BINARY_DIR) + "/spider --data-dir '" + dataDir + "' " + args + suffix;
        int status = std::system(cmd.c_str());
        // std::system returns a wait status, not the exit code, so the code must be unpacked; -1
        // means the shell did not exit normally.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string dataDir;
};

}  // namespace

TEST_F(AppTest, OffscreenFramesExitCleanlyAndUnknownFlagsExitTwo) {
    EXPECT_EQ(Run("--offscreen --frames 10"), 0);
    EXPECT_EQ(Run("--help"), 0);
    EXPECT_EQ(Run("--no-such-flag"), 2);
    EXPECT_EQ(Run("--list-reminders"), 0);
}
