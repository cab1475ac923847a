/*
 * Tests the packer from outside: it is run as a child process on a content folder, and its output
 * is read back with the engine's own pack and manifest classes. One test makes no run and examines
 * the folder the build has already produced. The others write a packs.json into a temporary
 * folder, run the tool and judge it by its exit code and the files it leaves. Zero means success,
 * and a rejected content list must give something else.
 */
#include "engine/assets/AssetPack.h"
#include "engine/assets/AssetPackManifest.h"
#include "engine/assets/PackHash.h"
#include "engine/render/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/storage/Files.h"

#include "support/TempFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <set>
#include <spawn.h>
#include <sys/wait.h>

// POSIX leaves it to the program to declare this variable. It is passed on so that the child gets
// the same environment as the test.
extern char** environ;

using engine::AssetPack;
using engine::AssetPackManifest;
using engine::Files;

namespace {

// Gives the exit code of the tool, or -1 if it could not be started or did not end by exiting, for
// example on a signal.
int RunPacker(const std::string& content, const std::string& out) {
    std::vector<std::string> args = {SPIDER_BINARY_DIR "/tools/pack/spider_pack", "--content", content, "--out", out};
    // The pointers lead into the strings of args, so args must stay unchanged until the spawn has
    // returned. The closing null marks the end of the list.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both output streams are discarded, so the messages of runs that are meant to fail do not
    // fill the test log.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // The error comes back as the return value, and pid means something only when that is 0. The
    // path is taken as given, with no search through PATH.
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    // Blocks until the tool has ended, so its files can be read as soon as RunPacker returns, and
    // no zombie process is left behind.
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Blank lines are skipped, repeated ones collapse, and a last line without a newline still counts:
// "a\n\nb" gives a and b.
std::set<std::string> Lines(const std::string& text) {
    std::set<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) out.insert(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// The build's own shipped folder must agree with itself: every pack of the
// manifest exists, loads and has the manifest's hash; the lists name them all.
TEST(PackTool, TheBuildShipsACompleteConsistentFolder) {
    const std::string shipped = SPIDER_BINARY_DIR "/Vospel-GooglePlay";
    auto manifestPack = AssetPack::LoadFromFile(shipped + "/Vospel-GooglePlay.assetbundle");
    ASSERT_TRUE(manifestPack);
    auto manifest = AssetPackManifest::FromPack(*manifestPack);
    ASSERT_TRUE(manifest);
    // With no entries the loop below would pass without having checked a single pack.
    ASSERT_FALSE(manifest->Entries().empty());

    std::set<std::string> listed;
    for (const auto& e : manifest->Entries()) {
        EXPECT_EQ(engine::PackHash::OfFile(shipped + "/" + e.name), e.hash) << e.name;
        EXPECT_TRUE(AssetPack::LoadFromFile(shipped + "/" + e.name)) << e.name;
        // The lists carry the folder in front of the name while the manifest has the bare name, so
        // the folder is added to make the two comparable.
        listed.insert("Vospel-GooglePlay/" + e.name);
    }
    const std::string both = *Files::ReadText(shipped + "/builds_files_both");
    const std::string local = *Files::ReadText(shipped + "/builds_local");
    std::set<std::string> inLists = Lines(both);
    // insert reports false for a line that is already there, which shows a pack named in both
    // lists. Afterwards inLists holds the union of the two.
    for (const auto& line : Lines(local)) EXPECT_TRUE(inLists.insert(line).second) << line << " is in both lists";
    // Equality works both ways: it fails for a pack that no list names and for a listed pack the
    // manifest lacks.
    EXPECT_EQ(inLists, listed);
    EXPECT_EQ(Files::ReadText(SPIDER_BINARY_DIR "/Resources/builds_files_both.txt"), both);
    EXPECT_EQ(Files::ReadText(SPIDER_BINARY_DIR "/Resources/builds_local.txt"), local);

    auto localPack = AssetPack::LoadFromFile(shipped + "/local.assetbundle");
    ASSERT_TRUE(localPack);
    EXPECT_TRUE(localPack->LoadAsset<engine::TextAsset>("assets/builds/local/nicknames.txt"));
}

class PackToolRun : public ::testing::Test {
protected:
    void WriteContent(const std::string& packsJson) {
        ASSERT_TRUE(Files::ReplaceWhole(content + "/packs.json", packsJson));
    }
    std::string Out(const std::string& relative) const { return out + "/" + relative; }

    // Must stay the first member: content and out are built from it, and members are initialised
    // in the order they are declared.
    spider::test::TempFolder dir;
    std::string content = dir / "content";
    std::string out = dir / "out";
};

TEST_F(PackToolRun, BuildsPacksListsAndResourcesAndOnlyRewritesChanges) {
    Files::ReplaceWhole(content + "/packs/one/Assets/Builds/a.csv", std::string("1,2\n"));
    // Two ways of being hidden: a dot file, and an ordinary file inside a dot folder. Neither may
    // reach the pack.
    Files::ReplaceWhole(content + "/packs/one/.gitkeep", std::string());
    Files::ReplaceWhole(content + "/packs/one/sub/.hidden/x.txt", std::string("hidden"));
    Files::ReplaceWhole(content + "/packs/two/b.txt", std::string("two"));
    Files::ReplaceWhole(content + "/resources/development_date.txt", std::string("2024-01-01"));
    // The font lies outside the content folder and gets into pack two through system_files, under
    // the name given there.
    Files::ReplaceWhole(dir / "system/font.ttf", std::string("\x00\x01\x00\x00font", 8));
    Files::ReplaceWhole(content + "/streaming/PokerData.txt", std::string("[]"));
    // Pack one names no list and ends up in builds_files_both, while pack two asks for "local" and
    // ends up in builds_local.
    WriteContent(R"({"resources":"resources","future_field":[1],"streaming_files":{"PokerData.txt":"streaming/PokerData.txt"},"packs":[
        {"name":"one.assetbundle","dir":"packs/one","note":"unknown members are harmless"},
        {"name":"two.assetbundle","dir":"packs/two","list":"local",
         "system_files":{"fonts/font.ttf":")" + dir / "system/font.ttf" + R"("}}]})");
    ASSERT_EQ(RunPacker(content, out), 0);

    auto one = AssetPack::LoadFromFile(Out("Vospel-GooglePlay/one.assetbundle"));
    ASSERT_TRUE(one);
    EXPECT_EQ(one->GetAllAssetNames(), std::vector<std::string>{"Assets/Builds/a.csv"}) << "hidden files stay out";
    auto two = AssetPack::LoadFromFile(Out("Vospel-GooglePlay/two.assetbundle"));
    ASSERT_TRUE(two);
    EXPECT_EQ(two->GetAllAssetNames(), (std::vector<std::string>{"b.txt", "fonts/font.ttf"}));
    EXPECT_EQ(Files::ReadText(Out("Vospel-GooglePlay/builds_files_both")), "Vospel-GooglePlay/one.assetbundle\n");
    EXPECT_EQ(Files::ReadText(Out("Vospel-GooglePlay/builds_local")), "Vospel-GooglePlay/two.assetbundle\n");
    EXPECT_EQ(Files::ReadText(Out("Resources/development_date.txt")), "2024-01-01");
    // Streaming files go to the root of the output, beside the pack folder and not inside it.
    EXPECT_EQ(Files::ReadText(Out("PokerData.txt")), "[]");

    auto manifest = AssetPackManifest::FromPack(*AssetPack::LoadFromFile(Out("Vospel-GooglePlay/Vospel-GooglePlay.assetbundle")));
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->GetAllAssetBundles(), (std::vector<std::string>{"one.assetbundle", "two.assetbundle"}));
    EXPECT_EQ(manifest->GetAssetBundleHash("one.assetbundle"), one->Hash());

    // A second run with the same content changes no byte.
    const auto before = *Files::ReadBytes(Out("Vospel-GooglePlay/one.assetbundle"));
    ASSERT_EQ(RunPacker(content, out), 0);
    EXPECT_EQ(*Files::ReadBytes(Out("Vospel-GooglePlay/one.assetbundle")), before);

    // A pack dropped from the list leaves the shipped folder.
    WriteContent(R"({"packs":[{"name":"one.assetbundle","dir":"packs/one"}]})");
    // The shorter list also names no resources, so the file copied by the earlier runs has to go
    // as well. builds_local is still written, but empty.
    ASSERT_EQ(RunPacker(content, out), 0);
    EXPECT_FALSE(Files::Exists(Out("Vospel-GooglePlay/two.assetbundle")));
    EXPECT_FALSE(Files::Exists(Out("Resources/development_date.txt")));
    EXPECT_EQ(Files::ReadText(Out("Vospel-GooglePlay/builds_local")), "");
}

TEST_F(PackToolRun, BadContentListsFailTheBuild) {
    // Covered here are text that is not JSON, members of the wrong type, names and paths that
    // leave their folder, absolute paths, an unknown list value, a repeated pack name and source
    // files that do not exist.
    const char* lists[] = {
        "not json",
        R"({"packs":{}})",
        R"({"packs":[{"name":"../evil.assetbundle","dir":"packs/x"}]})",
        R"({"packs":[{"name":"a/b.assetbundle","dir":"packs/x"}]})",
        R"({"packs":[{"name":"x.assetbundle","dir":"../outside"}]})",
        R"({"packs":[{"name":"x.assetbundle","dir":"/etc"}]})",
        R"({"packs":[{"name":"x.assetbundle","dir":"packs/x","list":"sometimes"}]})",
        R"({"packs":[{"name":"x.assetbundle","dir":"packs/x"},{"name":"x.assetbundle","dir":"packs/y"}]})",
        R"({"packs":[{"name":"x.assetbundle","dir":"packs/x","system_files":{"../f.ttf":"/usr/share/fonts"}}]})",
        R"({"packs":[{"name":"x.assetbundle","dir":"packs/x","system_files":{"f.ttf":"/no/such/font.ttf"}}]})",
        R"({"resources":"../up","packs":[]})",
        R"({"streaming_files":{"../evil.assetbundle":"streaming/x"},"packs":[]})",
        R"({"streaming_files":{"x.txt":"/etc/passwd"},"packs":[]})",
        R"({"streaming_files":{"x.txt":"streaming/missing.txt"},"packs":[]})",
        R"({"streaming_files":["x"],"packs":[]})",
    };
    // Each round replaces packs.json as a whole, while the content and output folders stay the
    // same throughout.
    for (const char* list : lists) {
        WriteContent(list);
        EXPECT_NE(RunPacker(content, out), 0) << list;
        // Streaming files are placed relative to out, so "../evil.assetbundle" would land here,
        // one level up.
        EXPECT_FALSE(Files::Exists(dir / "evil.assetbundle"));
    }
}

}  // namespace
