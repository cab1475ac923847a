/*
 * Runs a copy of play.sh in a temporary repository and checks which folder each step ran in and
 * which arguments reached the game. The stubs write their working folder to log files, which the
 * test reads back once the script has ended.
 */
#include "SpiderProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// scripts/play.sh in a stand-in repository: its setup, cmake and game only
// note where they ran and what they got.
class PlayScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at once apart; the removal clears what an
        // earlier process with the same id left behind.
        dir = fs::temp_directory_path() / ("spider_play_test_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        for (const char* d : {"repo/scripts", "repo/build/default", "bin", "caller"}) fs::create_directories(dir / d);
        fs::copy_file(SPIDER_SOURCE_DIR "/scripts/play.sh", dir / "repo/scripts/play.sh");
        Stub("repo/scripts/setup.sh", "pwd >> '" + Log("setup") + "'");
        Stub("bin/cmake", "pwd >> '" + Log("cmake") + "'");
        // The first write replaces the log and the second appends, so line one is the folder and
        // each argument follows on its own line. The quoted "$@" keeps "shot one.png" whole, which
        // makes three lines in all.
        Stub("repo/build/default/spider", "pwd > '" + Log("game") + "'; printf '%s\\n' \"$@\" >> '" + Log("game") + "'");
    }
    void TearDown() override { fs::remove_all(dir); }

    void Stub(const std::string& name, const std::string& body) {
        // The temporary stream closes at the end of this statement, so the script is complete
        // before it is made executable.
        std::ofstream(dir / name) << "#!/bin/sh\n" << body << "\n";
        fs::permissions(dir / name, fs::perms::owner_all);
    }
    std::string Log(const std::string& name) const { return (dir / (name + ".log")).string(); }
    std::vector<std::string> Lines(const std::string& name) const {
        std::vector<std::string> lines;
        std::istringstream in(spider::testing::ReadFile(Log(name)));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // Compares the folders themselves and not their spelling, so a temporary folder reached
    // through a symbolic link still matches.
    static bool SameFolder(const std::string& a, const fs::path& b) { return fs::equivalent(a, b); }

    fs::path dir;
};

// Paths the player gives (a screenshot, a data folder) are relative to where they typed the command.
TEST_F(PlayScriptTest, BuildsInTheRepositoryAndRunsTheGameWhereItWasCalled) {
    // The stub folder comes first, so cmake resolves to the stub while the usual shell tools are
    // still found.
    const std::string path = "PATH=" + (dir / "bin").string() + ":" + std::getenv("PATH");
    auto r = spider::testing::RunProgram({(dir / "repo/scripts/play.sh").string(), "--screenshot", "shot one.png"},
                                         dir.string(), {path}, (dir / "caller").string());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto game = Lines("game");
    ASSERT_EQ(game.size(), 3u);
    EXPECT_TRUE(SameFolder(game[0], dir / "caller")) << game[0];
    EXPECT_EQ(game[1], "--screenshot");
    EXPECT_EQ(game[2], "shot one.png");
    // A stub that did not run leaves no lines, and the loops below would then pass without
    // checking anything.
    ASSERT_FALSE(Lines("setup").empty());
    ASSERT_FALSE(Lines("cmake").empty());
    for (auto& where : Lines("setup")) EXPECT_TRUE(SameFolder(where, dir / "repo")) << where;
    for (auto& where : Lines("cmake")) EXPECT_TRUE(SameFolder(where, dir / "repo")) << where;
}

}  // namespace
