// spider --celebrate N: a member of the celebration family over a won table,
// in a data folder of its own.
#include "SpiderProcess.h"

#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using spider::app::ParseCommandLine;

TEST(CelebrateOptionTest, TakesAMemberNumber) {
    auto ok = ParseCommandLine({"--celebrate", "3"});
    ASSERT_TRUE(ok.ok) << ok.error;
    EXPECT_EQ(*ok.options.celebrate, 3);
    EXPECT_FALSE(ParseCommandLine({"--celebrate", "-1"}).ok);
    EXPECT_FALSE(ParseCommandLine({"--celebrate", "5"}).ok);  // the family has five members
    EXPECT_FALSE(ParseCommandLine({"--celebrate", "two"}).ok);
    EXPECT_FALSE(ParseCommandLine({"--celebrate"}).ok);
}

bool HasLineStarting(const spider::testing::ProgramResult& r, const std::string& start) {
    for (const std::string& line : r.ErrLines())
        if (line.rfind(start, 0) == 0) return true;
    return false;
}

TEST(CelebrateOptionTest, PlaysTheMemberInATemporaryDataFolder) {
    const fs::path dir = fs::temp_directory_path() / ("spider_celebrate_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The deal ends near 2.7 s, the gather and scatter about 2.8 s later; 700 frames are 5.8 s.
    auto r = spider::testing::RunProgram(
        {spider::testing::SpiderPath(), "--celebrate", "0", "--offscreen", "--mute-device", "--seed", "7", "--frames",
         "700"},
        dir.string());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(HasLineStarting(r, "spider: running (data folder " + fs::temp_directory_path().string())) << r.err;
    EXPECT_TRUE(HasLineStarting(r, "spider: celebration 0 playing from ")) << r.err;
    EXPECT_TRUE(HasLineStarting(r, "spider: celebration 0 done at ")) << r.err;
    fs::remove_all(dir);
}

}  // namespace
