/*
 * Runs the built spider program as a child process and judges it from outside, by its exit code,
 * its output and the files it leaves. The fixture gives each test a folder of its own; Run waits
 * for the program to end, while Start leaves it running so that a test can wait for a line, send a
 * signal and then collect the result. The exit codes checked are 0 for success, 1 for a failed
 * save or a folder in use, 2 for bad input, 3 for no display and 4 for packs that do not load.
 */
#include "SpiderProcess.h"

#include "engine/core/Base64.h"
#include "engine/platform/BuildInfo.h"
#include "engine/render/sdl/PngFile.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/GameData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using spider::testing::EnvChanges;
using spider::testing::Program;
using spider::testing::ProgramResult;
using spider::testing::ReadFile;
using spider::testing::RunProgram;
using spider::testing::SpiderPath;

namespace {

using Args = std::vector<std::string>;

// Matches a whole line, so extra text before or after the expected message fails the test.
bool HasLine(const ProgramResult& r, const std::string& line) {
    auto lines = r.ErrLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Counts the lines that contain the fragment, not its occurrences. Comparing the count with 1
// shows both that a message came and that it was not repeated.
int LinesWith(const ProgramResult& r, const std::string& fragment) {
    auto lines = r.ErrLines();
    return int(std::count_if(lines.begin(), lines.end(), [&](auto& l) { return l.find(fragment) != l.npos; }));
}

class AppRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time apart. Ids are
        // reused, so a folder left under the same name is removed before the new one is made.
        dir = fs::temp_directory_path() / ("spider_app_test_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Only the path is set here. The folder is not created, so a plain Run starts as on a
        // first launch, and tests that plant files in it must create it themselves.
        dataDir = (dir / "data").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs spider with the arguments, keeping its data in the test's folder.
    ProgramResult Run(Args args, const EnvChanges& env = {}) {
        // The data folder goes in front of the caller's arguments, so a test can still pass a
        // --data-dir of its own after it.
        args.insert(args.begin(), {SpiderPath(), "--data-dir", dataDir});
        return RunProgram(args, dir.string(), env);
    }
    // The same in the background, for runs that wait for a signal.
    std::unique_ptr<Program> Start(Args args, const EnvChanges& env = {}) {
        // Unlike Run, this adds no --data-dir. Callers pass one, or point XDG_DATA_HOME into the
        // test's folder, to stay away from the real player's data.
        args.insert(args.begin(), SpiderPath());
        auto p = std::make_unique<Program>(args, dir.string(), env);
        EXPECT_TRUE(p->started());
        return p;
    }
    std::string Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a program is given the path.
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }

    fs::path dir;
    std::string dataDir;
};

TEST_F(AppRunTest, OffscreenRunWritesAScreenshotOfTheRequestedSize) {
    std::string shot = Path("shot.png");
    auto r = Run({"--offscreen", "--mute-device", "--frames", "3", "--size", "300x480", "--seed", "7",
                  "--screenshot", shot});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto png = engine::PngFile::Load(shot);
    // The test stops here when the image did not load, as png is dereferenced below. Pixels take
    // four bytes each, so rgba[3] is the alpha of the top left pixel, which lies in the left bar.
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 300);
    EXPECT_EQ(png->height, 480);
    // Letterboxed: 270 wide game area, bars of 15 px; nothing drawn yet, all black and opaque.
    EXPECT_EQ(png->rgba[3], 255);
}

TEST_F(AppRunTest, QuitAfterEndsAnEndlessRunThroughTheQuitPath) {
    std::string shot = Path("after.png");
    // No --frames is given, so the time limit alone ends this run.
    auto r = Run({"--offscreen", "--mute-device", "--quit-after", "0.5", "--screenshot", shot});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(fs::exists(shot));  // written after the quit hooks ran
    // Fixed 1/120 s steps: half a second is 60 frames, however fast the machine.
    EXPECT_TRUE(HasLine(r, "spider: ended after 60 frames, 0.5 s of game time")) << r.err;
    // The line the README shows, word for word.
    auto frames = Run({"--offscreen", "--mute-device", "--frames", "1200"});
    // 1200 steps of 1/120 s make 10 s, printed without decimals.
    EXPECT_TRUE(HasLine(frames, "spider: ended after 1200 frames, 10 s of game time")) << frames.err;
}

TEST_F(AppRunTest, BadCommandLinesExitTwoBeforeAnythingRuns) {
    // Non-finite numbers read as numbers, and would never end the run.
    for (const char* value : {"nan", "-nan", "inf", "-inf", "infinity", "-1"}) {
        // The frame limit ends the run should a value be let through, so that the test fails
        // instead of hanging. The last value, -1, is finite and covers the negative range.
        auto r = Run({"--offscreen", "--mute-device", "--frames", "1", "--quit-after", value});
        EXPECT_EQ(r.exitCode, 2) << value << "\n" << r.err;
        EXPECT_TRUE(HasLine(r, std::string("spider: bad value '") + value + "' for --quit-after")) << r.err;
    }
    EXPECT_EQ(Run({"--no-such-flag"}).exitCode, 2);
}

TEST_F(AppRunTest, InputScriptsAreCheckedBeforeTheRun) {
    // 130 frames of 1/120 s last about 1.08 s, just long enough to reach the key event at 1 s,
    // which falls on frame 120.
    auto good = Run({"--offscreen", "--mute-device", "--frames", "130", "--input",
                     Write("good.txt", "# a tap\n0 press 10 10\n0.5 release 10 10\n1 key Escape\n")});
    EXPECT_EQ(good.exitCode, 0) << good.err;
    std::string badScript = Write("bad.txt", "0 press 1 1\n0.5 poke 1 1\n");
    auto bad = Run({"--offscreen", "--mute-device", "--frames", "1", "--input", badScript});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(HasLine(bad, "spider: --input " + badScript + ": line 2: 'poke' is not press, move, release or key"))
        << bad.err;
    auto missing = Run({"--offscreen", "--frames", "1", "--input", Path("none.txt")});
    EXPECT_EQ(missing.exitCode, 2);
}

// Text from a file or the command line reaches the terminal escaped: a file
// must not set the terminal's title or clear its screen.
TEST_F(AppRunTest, OutsideTextInMessagesShowsControlBytesEscaped) {
    // The first sequence sets a terminal's title and ends with the bell byte, the second clears
    // the screen. Neither holds a slash or a null byte, so the text can also be part of a file
    // name.
    const std::string esc = "\x1b]0;owned\x07\x1b[2J";
    // The doubled backslashes make this the visible text \x1b and \x07, four characters for each
    // control byte.
    const std::string shown = "\\x1b]0;owned\\x07\\x1b[2J";
    struct Case {
        const char* what;
        Args args;
        EnvChanges env;
    };
    // Each case brings the text in by another route: an option, a value, a script's content, a
    // path or the environment. The scripts are written while this array is being built, so they
    // exist before the first run.
    const Case cases[] = {
        {"an unknown option", {"--bogus" + esc}, {}},
        {"a bad value", {"--frames", esc}, {}},
        {"a script's verb", {"--offscreen", "--frames", "1", "--input", Write("verb.txt", "0 po" + esc + "ke 1 1\n")}, {}},
        {"a missing script", {"--offscreen", "--frames", "1", "--input", Path("no" + esc)}, {}},
        // Reported by the engine's log while the game runs.
        {"a script's node path",
         {"--offscreen", "--mute-device", "--frames", "2", "--input", Write("node.txt", "0 press no" + esc + "de\n")},
         {}},
        {"a preview file", {"--offscreen", "--mute-device", "--preview", Path("pre" + esc)}, {}},
        {"a data folder", {"--offscreen", "--mute-device", "--frames", "1", "--data-dir", Path("d" + esc)}, {}},
        {"the data folder in the help", {"--help"}, {"XDG_DATA_HOME=" + Path("x" + esc)}},
    };
    for (const Case& c : cases) {
        auto r = Run(c.args, c.env);
        // The help and the messages may go to different streams, so both are searched together.
        const std::string all = r.out + r.err;
        EXPECT_EQ(all.find('\x1b'), std::string::npos) << c.what << ": " << all;
        EXPECT_EQ(all.find('\x07'), std::string::npos) << c.what;
        // The escaped form must be present too, since a program that simply dropped the text would
        // pass the two checks above.
        EXPECT_NE(all.find(shown), std::string::npos) << c.what << ": " << all;
    }
}

TEST_F(AppRunTest, VersionAndHelpTellWhatThePlayerNeeds) {
    auto version = Run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, std::string(engine::BuildInfo::kProductName) + " " + engine::BuildInfo::kVersion + "\n");

    // Run is not used here because it would add --data-dir. Without it, the folder under xdg in
    // the help can only come from XDG_DATA_HOME.
    auto help = RunProgram({SpiderPath(), "--help"}, dir.string(), {"XDG_DATA_HOME=" + Path("xdg")});
    EXPECT_EQ(help.exitCode, 0);
    const std::string parts[] = {"--version", "default", "540x960", "exit codes", "4 ", Path("xdg") + "/vospel-spider",
                                 std::string(SPIDER_BINARY_DIR) + "/" + engine::BuildInfo::kPackRoot};
    for (const std::string& part : parts)
        EXPECT_NE(help.out.find(part), std::string::npos) << part << "\n" << help.out;
}

// The README's option table and exit codes list what the program does.
TEST_F(AppRunTest, TheReadmeListsTheOptionsAndExitCodesOfTheProgram) {
    auto help = Run({"--help"});
    std::string readme = ReadFile(SPIDER_SOURCE_DIR "/README.md");
    // Collects the option names that directly follow the given marker. For the marker of two
    // spaces, the text "  --frames N" yields "--frames": at moves past the marker, which also
    // keeps the next search from finding the same place, and the name ends at the first delimiter
    // or at the end of the text.
    auto optionsIn = [](const std::string& text, const std::string& before) {
        std::vector<std::string> found;
        for (std::size_t at = 0; (at = text.find(before + "--", at)) != std::string::npos;) {
            at += before.size();
            std::size_t end = text.find_first_of(" `|,\n", at);
            found.push_back(text.substr(at, end - at));
        }
        // Sorting and dropping repeats lets the two texts list their options in different orders
        // or mention one twice.
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        return found;
    };
    EXPECT_EQ(optionsIn(readme, "| `"), optionsIn(help.out, "  ")) << help.out;
    // Cutting the text here keeps numbers elsewhere in the help from passing as exit codes. If the
    // heading is missing, substr throws and the test fails.
    std::string codes = help.out.substr(help.out.find("exit codes"));
    // Each code carries its trailing space, so "0 " is looked for as "  0 " in the help and as "|
    // 0 |" in the README's table.
    for (const char* code : {"0 ", "1 ", "2 ", "3 ", "4 "}) {
        EXPECT_NE(codes.find(std::string("  ") + code), std::string::npos) << code;
        EXPECT_NE(readme.find(std::string("| ") + code + "|"), std::string::npos) << code;
    }
}

TEST_F(AppRunTest, WindowWithoutADisplaySaysHowToGetOne) {
    // SDL's offscreen driver stands for "no display" whatever this machine has.
    auto sdl = Run({"--frames", "1"}, {"SDL_VIDEODRIVER=offscreen"});
    // Without --offscreen the program needs a real window, so an unusable video driver ends it
    // with its own exit code.
    EXPECT_EQ(sdl.exitCode, 3);
    EXPECT_NE(sdl.err.find("no display"), std::string::npos) << sdl.err;
    // No window system named at all: the one line, nothing from the window
    // system libraries before it.
    auto none = Run({"--frames", "1"}, {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"});
    EXPECT_EQ(none.exitCode, 3);
    ASSERT_EQ(none.ErrLines().size(), 1u) << none.err;
    // The single line has to give the cause, the two variables that name a display and a tool that
    // provides a virtual one.
    for (const char* part : {"spider: no display", "DISPLAY", "WAYLAND_DISPLAY", "xvfb-run"})
        EXPECT_NE(none.err.find(part), std::string::npos) << part << ": " << none.err;
    EXPECT_EQ(none.err.find("to play"), std::string::npos) << none.err;
}

TEST_F(AppRunTest, NoSoundDeviceIsTheGamesOwnLineAlone) {
    // A device the sound library cannot have, on any machine.
    auto r = Run({"--offscreen", "--frames", "1"}, {"SDL_AUDIODRIVER=alsa", "AUDIODEV=spider-no-such-device"});
    // A missing sound device does not count as a failure. There is no --mute-device here, so the
    // program really tries to open one.
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The ALSA library writes its own errors to stderr under this prefix, and they must not reach
    // the player.
    EXPECT_EQ(r.err.find("ALSA lib"), std::string::npos) << r.err;
    EXPECT_EQ(LinesWith(r, "audio: playing silently"), 1) << r.err;
}

TEST_F(AppRunTest, AFinalSaveThatFailsExitsOneWithOneLine) {
    // A folder where the settings file belongs: no rename replaces it, not even for root.
    fs::create_directories(fs::path(dataDir) / "stored_settings.json");
    std::string shot = Path("shot.png");
    auto r = Run({"--offscreen", "--mute-device", "--frames", "2", "--screenshot", shot});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    // The three fragments are each counted once, so the failure is told a single time, with the
    // file's name and the system's reason for it.
    EXPECT_EQ(LinesWith(r, "stored_settings.json"), 1) << r.err;
    EXPECT_EQ(LinesWith(r, "spider: the settings were not saved: "), 1) << r.err;
    EXPECT_EQ(LinesWith(r, "Is a directory"), 1) << r.err;
    EXPECT_TRUE(fs::exists(shot)) << "the rest of the quit path still runs";
}

TEST_F(AppRunTest, ACopiedProgramWithoutItsPacksSaysWhereItLooked) {
    fs::create_directories(dir / "bin");
    fs::copy_file(SpiderPath(), dir / "bin" / "spider");
    // RunProgram is called directly because Run would start the built program, which has its packs
    // beside it.
    auto r = RunProgram({Path("bin/spider"), "--offscreen", "--mute-device", "--frames", "1", "--data-dir", dataDir},
                        dir.string());
    EXPECT_EQ(r.exitCode, 4) << r.err;
    ASSERT_EQ(r.ErrLines().size(), 1u) << r.err;
    EXPECT_NE(r.err.find(Path("bin") + "/" + engine::BuildInfo::kPackRoot), std::string::npos) << r.err;
    // The version is answered even without packs, so this must not depend on loading them.
    EXPECT_EQ(RunProgram({Path("bin/spider"), "--version"}, dir.string()).exitCode, 0);
}

TEST_F(AppRunTest, AFirstPackThatDoesNotLoadEndsTheStartWithCodeFour) {
    // The program with its shipped files beside it, one of the splash's packs damaged.
    const fs::path bin = dir / "bin";
    // The built program's folder also holds its packs and Resources. Both are copied so that the
    // damage done below touches only the copy.
    const fs::path build = fs::path(SpiderPath()).parent_path();
    fs::create_directories(bin);
    fs::copy_file(SpiderPath(), bin / "spider");
    fs::copy(build / engine::BuildInfo::kPackRoot, bin / engine::BuildInfo::kPackRoot, fs::copy_options::recursive);
    fs::copy(build / "Resources", bin / "Resources", fs::copy_options::recursive);
    // Opening with trunc empties the copied pack before the text goes in. The file still exists,
    // so this tests a pack that cannot be read, not one that is missing.
    std::ofstream(bin / engine::BuildInfo::kPackRoot / "config.assetbundle", std::ios::trunc) << "not a pack";
    auto r = RunProgram({Path("bin/spider"), "--offscreen", "--mute-device", "--frames", "1", "--data-dir", dataDir},
                        dir.string());
    EXPECT_EQ(r.exitCode, 4) << r.err;
    // Two messages are expected: one that names the damaged pack, and the closing line that names
    // the folder.
    EXPECT_NE(r.err.find("config.assetbundle"), std::string::npos) << r.err;
    EXPECT_TRUE(HasLine(r, "spider: the first packs in " + (bin / engine::BuildInfo::kPackRoot).string() +
                               " do not all load (the log says which)"))
        << r.err;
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
    std::string shot = Path("preview.png");
    // Neither --frames nor --quit-after is given: an offscreen preview ends by itself.
    auto r = Run({"--offscreen", "--mute-device", "--preview", file, "--screenshot", shot});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto png = engine::PngFile::Load(shot);
    ASSERT_TRUE(png);
    ASSERT_EQ(png->width, 540);
    ASSERT_EQ(png->height, 960);
    // Compares one pixel with a colour, allowing each channel to differ by 8. Rows are 540 pixels
    // of four bytes, so (270, 480) starts at byte (480 * 540 + 270) * 4 = 1037880.
    auto near = [&](int x, int y, int rr, int g, int b) {
        const std::uint8_t* p = png->rgba.data() + (std::size_t(y) * 540 + std::size_t(x)) * 4;
        return std::abs(p[0] - rr) <= 8 && std::abs(p[1] - g) <= 8 && std::abs(p[2] - b) <= 8;
    };
    // At half scale the 600 x 800 panel covers x 120 to 420 and y 280 to 680 around the middle, so
    // x = 20 lies outside it. Image rows count from the top, while the template's y counts up from
    // the bottom.
    EXPECT_TRUE(near(20, 480, 0x20, 0x30, 0x40));   // background
    EXPECT_TRUE(near(270, 480, 0xE0, 0xC0, 0x40));  // the panel, 300 x 400 at half scale
    EXPECT_TRUE(near(470, 890, 0xC0, 0x30, 0x30));  // the button, 20 px in from the corner
    // The button's 200 units and its offset of 40 become 100 and 20 pixels, so it covers x 420 to
    // 520 and y 840 to 940. This point lies in the margin between it and the corner, which shows
    // that the offset was applied.
    EXPECT_TRUE(near(530, 950, 0x20, 0x30, 0x40));
    // Text that is not JSON counts as bad input, reported in one line that names the file.
    auto bad = Run({"--offscreen", "--mute-device", "--preview", Write("bad.prefab", "{ not json")});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_EQ(LinesWith(bad, "bad.prefab"), 1) << bad.err;
}

// A sample nests its sections, files beside it; a name with a folder in it
// is left to the packs, which do not have it.
TEST_F(AppRunTest, APreviewNestsTemplatesFromBesideItsFile) {
    Write("section.prefab", R"({"name": "section", "rectTransform": {"sizeDelta": [400, 400]},
                                 "components": [{"type": "Image", "color": "#C03030"}]})");
    std::string file = Write("outer.prefab", R"({"name": "outer",
        "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "components": [{"type": "Image", "color": "#203040"}],
        "children": [{"template": "section.prefab"}, {"template": "../section.prefab"}]})");
    std::string shot = Path("nested.png");
    auto r = Run({"--offscreen", "--mute-device", "--preview", file, "--screenshot", shot});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto png = engine::PngFile::Load(shot);
    ASSERT_TRUE(png);
    // The centre pixel is red only if the nested section was drawn over the dark outer panel: its
    // first channel would be 0x20 otherwise.
    const std::uint8_t* p = png->rgba.data() + (std::size_t(480) * 540 + 270) * 4;
    EXPECT_NEAR(p[0], 0xC0, 8);
    EXPECT_NEAR(p[1], 0x30, 8);
    // The name that leaves the folder is reported once and skipped. The exit code of 0 above shows
    // that it does not stop the rest from being built.
    EXPECT_EQ(LinesWith(r, "../section.prefab"), 1) << r.err;
}

// The loader's lines are held while the preview loads: a template that builds
// shows what it skipped, once each; one that does not gives one line.
TEST_F(AppRunTest, APreviewThatBuildsShowsWhatItSkippedOnce) {
    std::string file = Write("skips.prefab", R"({"name": "p", "components": [
        {"type": "NoSuchWidget"}, {"type": "Image", "color": "#203040", "glow": 3}]})");
    auto r = Run({"--offscreen", "--mute-device", "--preview", file});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(LinesWith(r, "unknown component type 'NoSuchWidget'"), 1) << r.err;
    EXPECT_EQ(LinesWith(r, "unknown property 'glow'"), 1) << r.err;
    // The normal start line must still appear once after the held lines, so the preview went on to
    // run.
    EXPECT_EQ(LinesWith(r, "spider: running"), 1) << r.err;
}

TEST_F(AppRunTest, APreviewRunsBesideAGameOnTheSameFolder) {
    // The player's default folder, and the temporary folder a preview may use.
    const EnvChanges env = {"XDG_DATA_HOME=" + Path("xdg"), "TMPDIR=" + Path("tmp")};
    fs::create_directories(dir / "tmp");
    // No --data-dir is passed to either program, so both see the same default folder through
    // XDG_DATA_HOME. The game has no frame limit and keeps running until the signal below.
    auto game = Start({"--offscreen", "--realtime", "--mute-device"}, env);
    // Waiting for this line makes sure that the game is up before the preview starts; otherwise
    // the two might never run side by side.
    ASSERT_TRUE(game->WaitForErr("spider: running")) << game->Err();
    auto preview = RunProgram({SpiderPath(), "--offscreen", "--mute-device", "--preview",
                               Write("panel.prefab", kPreviewTemplate)},
                              dir.string(), env);
    EXPECT_EQ(preview.exitCode, 0) << preview.err;
    EXPECT_TRUE(fs::is_empty(dir / "tmp")) << "the preview's folder is removed at the end";
    game->Signal(SIGTERM);
    auto ended = game->WaitForEnd();
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->exitCode, 0) << ended->err;
}

TEST_F(AppRunTest, OneGamePerDataFolder) {
    auto first = Start({"--offscreen", "--realtime", "--mute-device", "--data-dir", dataDir});
    ASSERT_TRUE(first->WaitForErr("spider: running")) << first->Err();
    // Run passes the same data folder that the first program was started with.
    auto second = Run({"--offscreen", "--mute-device", "--frames", "1"});
    EXPECT_EQ(second.exitCode, 1);
    ASSERT_EQ(second.ErrLines().size(), 1u) << second.err;
    EXPECT_EQ(second.err, "spider: another spider is already running with the data folder " + dataDir + "\n");
    EXPECT_EQ(Run({"--list-reminders"}).exitCode, 0) << "listing does not need the folder to itself";
    first->Signal(SIGTERM);
    // The signal only asks the first program to end, so the test has to wait for it before trying
    // the folder again.
    ASSERT_TRUE(first->WaitForEnd());
    // Once the first has ended, the folder is free again.
    EXPECT_EQ(Run({"--offscreen", "--mute-device", "--frames", "1"}).exitCode, 0);
}

TEST_F(AppRunTest, SigtermRunsTheQuitPathAndExitsCleanly) {
    std::string shot = Path("term.png");
    auto p = Start({"--offscreen", "--realtime", "--mute-device", "--data-dir", dataDir, "--screenshot", shot});
    ASSERT_TRUE(p->WaitForErr("spider: running")) << p->Err();
    p->Signal(SIGTERM);
    auto r = p->WaitForEnd();
    ASSERT_TRUE(r) << "spider did not end on SIGTERM";
    // A process killed by SIGTERM's default action would be marked as signalled. Here it must
    // catch the signal and return an exit code itself.
    EXPECT_FALSE(r->signalled);
    EXPECT_EQ(r->exitCode, 0) << r->err;
    EXPECT_NE(r->err.find("spider: ended after"), std::string::npos) << r->err;
    EXPECT_TRUE(fs::exists(shot));
}

// A signal while the game is still starting (here: reading its input script
// from a pipe the test holds) ends it through the quit path too.
TEST_F(AppRunTest, ASignalDuringStartUpStillEndsThroughTheQuitPath) {
    std::string fifo = Path("script.fifo");
    // A named pipe makes the moment controllable: the game blocks while reading its script until
    // the test writes to the pipe and closes it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    auto p = Start({"--offscreen", "--mute-device", "--data-dir", dataDir, "--input", fifo});
    // Opening the write end returns once the game has opened its read end:
    // it is past its first steps and now waits for the script.
    auto writer = std::async(std::launch::async, [&] { return ::open(fifo.c_str(), O_WRONLY); });
    // Opening the pipe for writing blocks until there is a reader, and the future from std::async
    // waits for its task when destroyed. Without a reader of its own, the test would hang on
    // leaving this branch instead of failing.
    if (writer.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        // The game never opened it: a reader of our own releases the writer.
        ::close(::open(fifo.c_str(), O_RDONLY | O_NONBLOCK));
        FAIL() << "the game did not open its input script: " << p->Err();
    }
    const int fd = writer.get();
    ASSERT_GE(fd, 0);
    // The signal is sent before the script, while the game still waits for input, so it surely
    // arrives during the start.
    p->Signal(SIGINT);
    // A valid script lets the reading finish normally once the pipe is closed. The write leaves
    // out the array's closing null byte.
    const char script[] = "0 key Escape\n";
    EXPECT_EQ(::write(fd, script, sizeof script - 1), ssize_t(sizeof script - 1));
    ::close(fd);
    auto r = p->WaitForEnd();
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->signalled) << "killed by the signal, without its quit path";
    EXPECT_EQ(r->exitCode, 0) << r->err;
    // Zero frames show that the signal was remembered through the start and acted on before the
    // first frame.
    EXPECT_TRUE(HasLine(*r, "spider: ended after 0 frames, 0 s of game time")) << r->err;
}


// The player record as the game leaves it in the data folder.
class PlayerRecordRunTest : public AppRunTest {
protected:
    // Builds a new store from the file on each call, so a test sees what the last run left on
    // disk.
    engine::KeyValueStore Stored() const { return engine::KeyValueStore(dataDir + "/" + engine::KeyValueStore::kFileName); }
    std::string StoredRecordText() const {
        auto text = engine::Base64::DecodeToString(Stored().GetString(GameData::string_game_data));
        // The fallback text makes a value that does not decode easy to recognise in a failure
        // message.
        return text.value_or("(not Base64)");
    }
    void RunFrames() {
        auto r = Run({"--offscreen", "--mute-device", "--frames", "5"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }
};

TEST_F(PlayerRecordRunTest, AFirstRunWritesTheRecordAndTheNextKeepsIt) {
    RunFrames();
    const std::string first = StoredRecordText();
    // The text has to load as a record first, since two equally unreadable texts would also pass
    // the comparison at the end.
    ASSERT_TRUE(GameData::LoadString(first)) << first;
    RunFrames();
    EXPECT_EQ(StoredRecordText(), first);
}

TEST_F(PlayerRecordRunTest, TheStoredPlayerIdSurvivesRuns) {
    fs::create_directories(dataDir);
    const std::string id = "6f1c2d3e-4a5b-4c6d-8e7f-0a1b2c3d4e5f";
    {
        engine::KeyValueStore store = Stored();
        // The two raw strings close around the id and give {"player_id":"6f1c..."}. The other
        // fields are absent, so the game must accept a record that holds only the id.
        store.SetString(GameData::string_game_data, engine::Base64::Encode(R"({"player_id":")" + id + R"("})"));
        ASSERT_TRUE(store.Save());
    }
    // The second run reads the record as the first one rewrote it, which catches an id that is
    // lost only on saving.
    for (int run = 0; run < 2; ++run) {
        RunFrames();
        auto record = GameData::LoadString(StoredRecordText());
        ASSERT_TRUE(record);
        EXPECT_EQ(record->player_id, id) << "after run " << run + 1;
    }
}

TEST_F(PlayerRecordRunTest, AForeignValueIsKeptAsideAndAFreshRecordWritten) {
    fs::create_directories(dataDir);
    // The spaces keep this text from being Base64, so it cannot be taken for a record.
    const std::string foreign = "left by another program";
    {
        engine::KeyValueStore store = Stored();
        store.SetString(GameData::string_game_data, foreign);
        ASSERT_TRUE(store.Save());
    }
    RunFrames();
    engine::KeyValueStore after = Stored();
    // The old value must be found unchanged under the record's key with a suffix, while the key
    // itself holds a record that loads again.
    EXPECT_EQ(after.GetString(std::string(GameData::string_game_data) + ".corrupt-1"), foreign);
    EXPECT_TRUE(GameData::LoadString(StoredRecordText())) << StoredRecordText();
}

}  // namespace
