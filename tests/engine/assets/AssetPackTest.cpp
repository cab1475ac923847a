/*
 * Builds packs in memory with PackWriter, then loads them from a file or from bytes and checks
 * names, hashes, entries and assets. Damage shows at two moments: a broken archive, a path that
 * leaves the pack or a wrong expected hash stops the load, while a damaged entry fails only when
 * it is read. The last tests cover what lives on after a pack is unloaded, and how the registry
 * keeps one pack per name and unloads the pack it removes.
 */
#include "engine/assets/AssetPack.h"
#include "engine/assets/PackHash.h"
#include "engine/assets/PackRegistry.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include "PackTestData.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using engine::AssetPack;
using engine::PackHash;
using engine::PackWriter;
using engine::TextAsset;
using spider::test::BuildPack;
using spider::test::Bytes;

namespace {

// Shared by most tests here. The entries are added out of path order, and one of them is empty, so
// sorting and zero-length data are covered wherever the sample is used.
PackWriter SamplePack() {
    PackWriter w;
    w.Add("assets/builds/config/theme_skins.csv", std::string("1,a\n2,b\n"));
    w.Add("play_scene.prefab", std::string(R"({"name":"play_scene"})"));
    w.Add("assets/builds/local/nicknames.txt", std::string("cc\ndd\n"));
    w.Add("empty.txt", std::string());
    return w;
}

TEST(AssetPack, FromMemoryEqualsTheSameFromAFile) {
    spider::test::TempFolder dir;
    const std::string path = dir / "Vospel-GooglePlay/local.assetbundle";
    // Written first, since both loads below start from this file. The folder in the path must not
    // reach the pack's name, which is the last part of the path alone.
    ASSERT_EQ(SamplePack().WriteTo(path), PackWriter::WriteResult::Written);

    auto fromFile = AssetPack::LoadFromFile(path);
    auto fromMemory = AssetPack::LoadFromMemory(*engine::Files::ReadBytes(path), "local.assetbundle");
    ASSERT_TRUE(fromFile);
    ASSERT_TRUE(fromMemory);
    EXPECT_EQ(fromFile->name(), "local.assetbundle");
    EXPECT_EQ(fromFile->name(), fromMemory->name());
    EXPECT_EQ(fromFile->Hash(), fromMemory->Hash());
    // The pack's hash is the hash of its file's bytes, so it can be compared with a file on disk
    // without opening the pack.
    EXPECT_EQ(fromFile->Hash(), PackHash::OfFile(path));
    EXPECT_EQ(fromFile->GetAllAssetNames(), fromMemory->GetAllAssetNames());
    for (const auto& entry : fromFile->GetAllAssetNames()) {
        EXPECT_EQ(fromFile->ReadEntry(entry), fromMemory->ReadEntry(entry)) << entry;
    }
    // "nicknames" has neither folder nor extension, yet finds assets/builds/local/nicknames.txt.
    EXPECT_EQ(fromFile->LoadAsset<TextAsset>("nicknames")->text(), "cc\ndd\n");
    EXPECT_EQ(fromMemory->LoadAsset<TextAsset>("empty.txt")->text(), "");
}

// The writer must give the same bytes for the same content, because the hash is taken over the
// bytes: output that followed the order of Add would give equal packs different hashes.
TEST(AssetPack, SameEntriesGiveTheSameBytesWhateverTheOrder) {
    PackWriter a = SamplePack();
    PackWriter b;
    b.Add("empty.txt", std::string());
    b.Add("assets/builds/local/nicknames.txt", std::string("cc\ndd\n"));
    b.Add("play_scene.prefab", std::string(R"({"name":"play_scene"})"));
    b.Add("assets/builds/config/theme_skins.csv", std::string("1,a\n2,b\n"));
    EXPECT_EQ(BuildPack(a), BuildPack(b));
    auto pack = AssetPack::LoadFromMemory(BuildPack(a), "p");
    ASSERT_TRUE(pack);
    // Entries are sorted, so the pack order is the byte order of the paths.
    EXPECT_EQ(pack->GetAllAssetNames().front(), "assets/builds/config/theme_skins.csv");
}

TEST(AssetPack, BadPacksDoNotLoad) {
    const auto good = BuildPack(SamplePack());
    // Builds a valid pack under a harmless path, then overwrites that path in the finished bytes.
    // In each case below both paths have the same length, such as 11 characters for xx/evil.txt
    // and ../evil.txt, so the sizes and offsets stored in the archive still hold and the path is
    // the one thing wrong.
    auto withEntry = [](const std::string& from, const std::string& to) {
        PackWriter w;
        w.Add(from, std::string("payload"));
        auto bytes = BuildPack(w);
        spider::test::PatchBytes(bytes, from, to);
        return bytes;
    };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        // Text the error must contain; it tells a broken archive from a path that leaves the pack,
        // so a case cannot pass by failing for the other reason.
        const char* logged;
    };
    // The cut packs lose their tail, where a zip keeps its directory and end record; five missing
    // bytes are enough. The path a/../../e.txt starts inside the pack, but goes back to the root
    // and then one step above it.
    const Case cases[] = {
        {"empty", {}, "not a valid pack"},
        {"not a zip", Bytes("just some text, no archive"), "not a valid pack"},
        {"truncated", std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2)),
         "not a valid pack"},
        {"end cut off", std::vector<std::uint8_t>(good.begin(), good.end() - 5), "not a valid pack"},
        {"entry with ..", withEntry("xx/evil.txt", "../evil.txt"), "leaves the pack"},
        {"entry deeper with ..", withEntry("a/xx/evil.txt", "a/../../e.txt"), "leaves the pack"},
        {"absolute entry", withEntry("xx/evil.txt", "/x/evil.txt"), "leaves the pack"},
        {"backslash entry", withEntry("xx/evil.txt", "..\\evil.txt"), "leaves the pack"},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(AssetPack::LoadFromMemory(c.bytes, "bad.assetbundle"), nullptr) << c.what;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged)) << c.what;
    }
}

// Loading does not check the data of the entries, so one damaged entry leaves the pack and its
// other entries usable.
TEST(AssetPack, DamagedEntryDataFailsOnReadOnly) {
    PackWriter w;
    w.Add("a.bytes", std::vector<std::uint8_t>(64, 0x11));  // deflated
    w.Add("b.png", std::string("not really a png but stored as is"));
    auto bytes = BuildPack(w);
    // Changing only the case keeps the length. The text can be found in the pack's bytes because
    // the .png entry is stored without compression.
    spider::test::PatchBytes(bytes, "not really", "NOT REALLY");  // the stored data changes, its CRC does not
    engine::LogCapture log;
    auto pack = AssetPack::LoadFromMemory(bytes, "p");
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->ReadEntry("b.png"), std::nullopt);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "damaged"));
    EXPECT_EQ(pack->ReadEntry("a.bytes")->size(), 64u);
}

// The third argument is optional. Left out, nothing is compared; given, the pack loads only if its
// hash matches, with upper and lower case hex digits counted as equal.
TEST(AssetPack, ExpectedHashMustMatch) {
    const auto bytes = BuildPack(SamplePack());
    const std::string hash = PackHash::Of(bytes);
    ASSERT_TRUE(PackHash::IsHashText(hash));
    EXPECT_TRUE(AssetPack::LoadFromMemory(bytes, "p", hash));
    std::string upper = hash;
    for (auto& ch : upper) ch = static_cast<char>(std::toupper(ch));
    EXPECT_TRUE(AssetPack::LoadFromMemory(bytes, "p", upper));

    std::string wrong = hash;
    // Picks a digit that surely differs from the first one: 0 becomes 1, and anything else becomes
    // 0.
    wrong[0] = wrong[0] == '0' ? '1' : '0';
    // A text that is no hash at all counts as a mismatch too and does not switch the check off.
    for (const std::string& expected : {wrong, std::string(""), std::string("not a hash")}) {
        engine::LogCapture log;
        EXPECT_EQ(AssetPack::LoadFromMemory(bytes, "p", expected), nullptr) << expected;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "hash mismatch")) << expected;
    }
}

// An asset already handed out does not depend on its pack. After Unload the pack finds nothing,
// neither the asset loaded before nor one never asked for.
TEST(AssetPack, UnloadKeepsTakenAssetsAndForgetsTheRest) {
    auto pack = AssetPack::LoadFromMemory(BuildPack(SamplePack()), "p");
    auto text = pack->LoadAsset<TextAsset>("theme_skins");
    ASSERT_TRUE(text);
    pack->Unload();
    EXPECT_FALSE(pack->IsLoaded());
    EXPECT_EQ(text->text(), "1,a\n2,b\n");
    EXPECT_FALSE(pack->Contains("theme_skins"));
    EXPECT_EQ(pack->LoadAsset<TextAsset>("nicknames"), nullptr);
}

TEST(PackRegistry, KeepsLoadOrderAndOnePackPerName) {
    engine::PackRegistry registry;
    auto first = AssetPack::LoadFromMemory(BuildPack(SamplePack()), "local.assetbundle");
    auto second = AssetPack::LoadFromMemory(BuildPack(SamplePack()), "config.assetbundle");
    // The same name as the first pack but for its case, which the registry ignores.
    auto again = AssetPack::LoadFromMemory(BuildPack(SamplePack()), "LOCAL.assetbundle");
    EXPECT_TRUE(registry.Add(first));
    EXPECT_TRUE(registry.Add(second));
    {
        engine::LogCapture log;
        EXPECT_FALSE(registry.Add(again));
        EXPECT_TRUE(log.Contains("already loaded"));
    }
    // The refused pack changed nothing: the first one still holds the name and its place in the
    // order.
    ASSERT_EQ(registry.All().size(), 2u);
    EXPECT_EQ(registry.All()[0], first);
    EXPECT_EQ(registry.Find("Local.AssetBundle"), first);

    auto kept = first->LoadAsset<TextAsset>("nicknames");
    // Remove also unloads the pack, so others who hold it find it empty; the asset taken one line
    // earlier keeps its text.
    EXPECT_TRUE(registry.Remove("local.assetbundle"));
    EXPECT_FALSE(first->IsLoaded());
    EXPECT_EQ(kept->text(), "cc\ndd\n");
    // The name is free again once its pack is removed. The new pack goes to the end, behind
    // config.assetbundle, and does not take the old place.
    EXPECT_TRUE(registry.Add(again));
    EXPECT_EQ(registry.All().back(), again);
    EXPECT_FALSE(registry.Remove("nothing.assetbundle"));
}

}  // namespace
