#include "engine/render/sdl/PngFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

const std::string kSpider = std::string(SPIDER_BINARY_DIR) + "/spider";

struct RunResult {
    int exitCode = -1;
    std::string err;
};

class AppRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("spider_app_test_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs spider with the arguments (and env prefix, e.g. "SDL_VIDEODRIVER=offscreen").
    RunResult Run(const std::string& args, const std::string& env = "") {
        std::string errFile = (dir / "stderr.txt").string();
        std::string cmd = env + " '" + kSpider + "' " + args + " --data-dir '" + (dir / "data").string() +
                          "' > /dev/null 2> '" + errFile + "'";
        int status = std::system(cmd.c_str());
        RunResult r;
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream in(errFile);
        std::stringstream ss;
        ss << in.rdbuf();
        r.err = ss.str();
        return r;
    }
    std::string Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }

    fs::path dir;
};

TEST_F(AppRunTest, OffscreenRunWritesAScreenshotOfTheRequestedSize) {
    std::string shot = (dir / "shot.png").string();
    auto r = Run("--offscreen --mute-device --frames 3 --size 300x480 --seed 7 --screenshot '" + shot + "'");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto png = engine::PngFile::Load(shot);
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 300);
    EXPECT_EQ(png->height, 480);
    // Letterboxed: 270 wide game area, bars of 15 px; nothing drawn yet, all black and opaque.
    EXPECT_EQ(png->rgba[3], 255);
}

TEST_F(AppRunTest, QuitAfterEndsAnEndlessRunThroughTheQuitPath) {
    std::string shot = (dir / "after.png").string();
    auto r = Run("--offscreen --mute-device --quit-after 0.5 --screenshot '" + shot + "'");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(fs::exists(shot));  // written after the quit hooks ran
    // Fixed 1/120 s steps: half a second is 60 frames, however fast the machine.
    EXPECT_NE(r.err.find("ended after 60 frames"), std::string::npos) << r.err;
    auto frames = Run("--offscreen --mute-device --frames 1200");
    EXPECT_NE(frames.err.find("ended after 1200 frames, 10 s of game time"), std::string::npos) << frames.err;
}

TEST_F(AppRunTest, InputScriptsAreCheckedBeforeTheRun) {
    auto good = Run("--offscreen --mute-device --frames 130 --input '" +
                    Write("good.txt", "# a tap\n0 press 10 10\n0.5 release 10 10\n1 key Escape\n") + "'");
    EXPECT_EQ(good.exitCode, 0) << good.err;
    std::string badScript = Write("bad.txt", "0 press 1 1\n0.5 poke 1 1\n");
    auto bad = Run("--offscreen --mute-device --frames 1 --input '" + badScript + "'");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("line 2"), std::string::npos) << bad.err;
    auto missing = Run("--offscreen --frames 1 --input '" + (dir / "none.txt").string() + "'");
    EXPECT_EQ(missing.exitCode, 2);
}

TEST_F(AppRunTest, WindowWithoutADisplaySaysSoAndPointsAtOffscreen) {
    // SDL's offscreen driver stands for "no display" whatever this machine has.
    auto r = Run("--frames 1", "SDL_VIDEODRIVER=offscreen");
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--offscreen"), std::string::npos) << r.err;
}

// A dark screen, a yellow panel in the middle, a red square at the bottom right.
const char* kPreviewTemplate = R"({
  "name": "preview_panel",
  "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "components": [{"type": "Image", "color": "#203040"}],
  "children": [
    {"name": "card", "rectTransform": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [600, 800]},
     "components": [{"type": "Image", "color": "#E0C040"}]},
    {"name": "close_button",
     "rectTransform": {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "anchoredPosition": [-40, 40],
                       "sizeDelta": [200, 200]},
     "components": [{"type": "Image", "color": "#C03030"}, {"type": "Button"}]}
  ]
})";

TEST_F(AppRunTest, PreviewRendersOneTemplateOnTheReferenceCanvas) {
    std::string file = Write("panel.prefab", kPreviewTemplate);
    std::string shot = (dir / "preview.png").string();
    auto r = Run("--offscreen --mute-device --preview '" + file + "' --screenshot '" + shot + "'");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto png = engine::PngFile::Load(shot);
    ASSERT_TRUE(png);
    ASSERT_EQ(png->width, 540);
    ASSERT_EQ(png->height, 960);
    auto near = [&](int x, int y, int rr, int g, int b) {
        const std::uint8_t* p = png->rgba.data() + (std::size_t(y) * 540 + std::size_t(x)) * 4;
        return std::abs(p[0] - rr) <= 8 && std::abs(p[1] - g) <= 8 && std::abs(p[2] - b) <= 8;
    };
    EXPECT_TRUE(near(20, 480, 0x20, 0x30, 0x40));   // background
    EXPECT_TRUE(near(270, 480, 0xE0, 0xC0, 0x40));  // the panel, 300 x 400 at half scale
    EXPECT_TRUE(near(470, 890, 0xC0, 0x30, 0x30));  // the button, 20 px in from the corner
    EXPECT_TRUE(near(530, 950, 0x20, 0x30, 0x40));
    auto bad = Run("--offscreen --mute-device --preview '" + Write("bad.prefab", "{ not json") + "'");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("bad.prefab"), std::string::npos) << bad.err;
}

TEST_F(AppRunTest, SigtermRunsTheQuitPathAndExitsCleanly) {
    std::string shot = (dir / "term.png").string();
    std::string dataDir = (dir / "data").string();
    std::vector<std::string> args = {kSpider, "--offscreen", "--realtime", "--mute-device", "--data-dir", dataDir,
                                     "--screenshot", shot};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, kSpider.c_str(), &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    ASSERT_EQ(spawned, 0);
    // A real process: give it a moment to start its loop, bounded.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ::kill(pid, SIGTERM);
    int status = 0;
    pid_t done = 0;
    for (int i = 0; i < 100 && (done = ::waitpid(pid, &status, WNOHANG)) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (done != pid) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        FAIL() << "spider did not end on SIGTERM";
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(fs::exists(shot));
}

}  // namespace
