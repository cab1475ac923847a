/*
 * Drives LoaderHelper::LoadBundles through whole frames and checks which copy of a pack is used
 * and when the caller hears of it. The tests put packs in the registry, the data folder or the
 * shipped folder with texts that differ by source, so the text read back tells which copy won. A
 * call only sets the work up; Step runs the frames in which packs load and callbacks fire, so
 * results are read after it. The counter shows that a callback runs once per call, not once per
 * pack, and stays silent while a pack is missing.
 */
#include "framework/LoaderHelper.h"

#include "engine/assets/TextAsset.h"
#include "engine/scene/GameObject.h"
#include "framework/tasks/TaskFixture.h"

#include <algorithm>

namespace {

using spider::testing::TaskFixture;
using Tarnwick::Helpers::LoaderHelper;

class LoadBundles : public TaskFixture {
protected:
    // Gives a marker for a missing asset, so a failed lookup shows as a plain mismatch and no null
    // is dereferenced.
    std::string Text(const std::string& name) {
        auto asset = LoaderHelper::GetAsset<engine::TextAsset>(name);
        return asset ? asset->text() : "<none>";
    }
    // Counts records that hold the fragment, not its occurrences: one record naming a pack twice
    // counts as one.
    int Lines(std::string_view fragment) const {
        const auto records = log.Records();
        return static_cast<int>(std::count_if(records.begin(), records.end(), [&](const engine::LogRecord& r) {
            return r.message.find(fragment) != std::string::npos;
        }));
    }
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

TEST_F(LoadBundles, LoadedPacksStayAndTheRestComeFromTheDataFolderBeforeTheShippedFiles) {
    // local is both registered and shipped, so reading "loaded local" at the end proves that a
    // registered pack is not loaded over.
    LoadPack("local.assetbundle", {{"where.txt", "loaded local"}});
    WritePack("shipped", "local.assetbundle", {{"where.txt", "shipped local"}});
    LoadPack("config.assetbundle", {{"config.txt", "loaded config"}});
    WritePack("data", "common.assetbundle", {{"common.txt", "data common"}});
    WritePack("shipped", "common.assetbundle", {{"common.txt", "shipped common"}});

    LoaderHelper::LoadBundles({"local.assetbundle", "config.assetbundle", "common.assetbundle"}, count);
    EXPECT_EQ(calls, 0);  // the tasks start with the next frame
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Text("where.txt"), "loaded local");
    EXPECT_EQ(Text("common.txt"), "data common");
    EXPECT_EQ(engine::PackRegistry::Global().All().size(), 3u);
    Step();
    // A task that delivered its pack is gone; its group stays for the next ones.
    EXPECT_EQ(engine::GameObject::Find("Asset Bundle: Vospel-GooglePlay/common.assetbundle"), nullptr);
    EXPECT_NE(engine::GameObject::Find("AssetBundle:ReadOrDownload"), nullptr);

    // Loaded now: a second call loads nothing again and calls back once too.
    LoaderHelper::LoadBundles({"common.assetbundle"}, count);
    // Three frames leave room for a stray extra callback; a count of exactly 2 rules it out.
    Step(1.0, 3);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(engine::PackRegistry::Global().All().size(), 3u);
}

TEST_F(LoadBundles, CallsWaitingOnTheSameTaskEachCallBackOnce) {
    WritePack("shipped", "common.assetbundle", {{"common.txt", "shipped common"}});
    int others = 0;
    LoaderHelper::LoadBundles({"common.assetbundle"}, count);
    // No frame runs between the two calls, so this one meets a task that has not delivered yet.
    LoaderHelper::LoadBundles({"common.assetbundle"}, [&] { ++others; });
    Step(1.0, 3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(others, 1);
}

TEST_F(LoadBundles, APackFileThatDoesNotLoadFallsToTheShippedCopy) {
    // These bytes are no pack but lie in the folder tried first, so the loader has to get past a
    // file that exists and still cannot be used.
    Write("data/Vospel-GooglePlay/common.assetbundle", {'n', 'o', 't', ' ', 'z', 'i', 'p'});
    WritePack("shipped", "common.assetbundle", {{"common.txt", "shipped common"}});
    LoaderHelper::LoadBundles({"common.assetbundle"}, count);
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Text("common.txt"), "shipped common");
    EXPECT_TRUE(log.Contains("does not load"));
}

// The shipped configuration names no server: a pack found nowhere is
// reported once, with where it was looked for, and holds back no other pack.
TEST_F(LoadBundles, WithoutAServerAPackFoundNowhereIsReportedOnceAndHoldsBackOnlyItsCallback) {
    WritePack("shipped", "local.assetbundle", {{"where.txt", "shipped local"}});
    WritePack("shipped", "config.assetbundle", {{"config.txt", "shipped config"}});
    // The absent pack comes first in the list, so a loader that stopped at it would never reach
    // local.
    LoaderHelper::LoadBundles({"absent.assetbundle", "local.assetbundle"}, count);
    Step(60.0, 30);  // half an hour of game time
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Text("where.txt"), "shipped local");
    // Both paths checked below contain this name, so a count of one also means that a single
    // record lists both.
    EXPECT_EQ(Lines("absent.assetbundle"), 1);
    EXPECT_TRUE(log.Contains(data / "data/Vospel-GooglePlay/absent.assetbundle"));
    EXPECT_TRUE(log.Contains(data / "shipped/Vospel-GooglePlay/absent.assetbundle"));
    EXPECT_TRUE(log.Contains("no content server is configured"));
    EXPECT_TRUE(http().Requests().empty());

    int later = 0;
    LoaderHelper::LoadBundles({"config.assetbundle"}, [&] { ++later; });
    Step();
    EXPECT_EQ(later, 1);

    LoaderHelper::LoadBundles({}, count);  // no names, no callback
    Step();
    EXPECT_EQ(calls, 0);
}

TEST_F(LoadBundles, NamesThatAreNotPlainFileNamesReachNoFile) {
    // Each would reach a loadable pack if it were joined to a folder.
    WritePack("data", "outside.assetbundle", {{"outside.txt", "outside"}});
    WritePack("shipped", "sub/inner.assetbundle", {{"outside.txt", "inner"}});
    const std::string absolute = data / "data/Vospel-GooglePlay/outside.assetbundle";
    // The length 21 keeps the zero byte and the x that follow the 19 characters of the file name;
    // code that stopped at the zero would find the real outside.assetbundle.
    for (const std::string& name : {std::string("../../data/Vospel-GooglePlay/outside.assetbundle"), absolute,
                                   std::string("sub/inner.assetbundle"), std::string("sub\\inner.assetbundle"),
                                   std::string("outside.assetbundle\0x", 21), std::string(".."), std::string()}) {
        LoaderHelper::LoadBundles({name}, count);
        Step();
        EXPECT_EQ(calls, 0) << name;
        EXPECT_TRUE(engine::PackRegistry::Global().All().empty()) << name;
    }
    EXPECT_TRUE(log.Contains("not a plain file name"));
}

}  // namespace
