// Packs loaded from files read their directory at load and their entries when
// asked: damage to the directory fails the load, damage to an entry fails
// that entry's first use, and lookups still take the first pack in load order.
#include "engine/assets/AssetPack.h"
#include "engine/assets/PackHash.h"
#include "engine/assets/PackRegistry.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "framework/LoaderHelper.h"

#include "PackTestData.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using engine::AssetPack;
using engine::PackHash;
using engine::PackWriter;
using engine::TextAsset;
using spider::test::BuildPack;

namespace {

constexpr const char* kFirst = "first picture's bytes, stored as they are";
constexpr const char* kSecond = "second picture's bytes, stored as they are";

// Two stored entries, so their bytes can be found in the file, and a deflated one.
PackWriter Entries() {
    PackWriter w;
    w.Add("first.png", std::string(kFirst));
    w.Add("second.png", std::string(kSecond));
    w.Add("third.txt", std::string(400, 'x') + "the end");
    return w;
}

// Gives bytes.size() when the text is absent, as std::search then returns the end. DataOffset
// relies on this to stop, and the damage test to notice a text it failed to find.
std::size_t OffsetOf(const std::vector<std::uint8_t>& bytes, const std::string& text) {
    return std::size_t(std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) - bytes.begin());
}

// Where an entry's data starts: after its local header, its name and its extra field.
std::size_t DataOffset(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    const std::size_t header = OffsetOf(bytes, std::string("PK\x03\x04"));
    std::size_t at = header;
    while (at < bytes.size()) {
        // A local header has a fixed part of 30 bytes, with the name's length at 26 and the extra
        // field's at 28, both 16-bit with the low byte first. A name of 9 bytes and no extra field
        // put the data at 39.
        const std::size_t nameLength = bytes[at + 26] | (bytes[at + 27] << 8);
        const std::size_t extraLength = bytes[at + 28] | (bytes[at + 29] << 8);
        const std::string found(bytes.begin() + std::ptrdiff_t(at + 30),
                                bytes.begin() + std::ptrdiff_t(at + 30 + nameLength));
        if (found == name) return at + 30 + nameLength + extraLength;
        // The search starts 4 bytes on so that it does not find the current signature again, and
        // its result counts from there. With a header at 0 and the next at 80 it finds 76, and 4 +
        // 76 gives 80. With no further header the sum is bytes.size(), which ends the loop.
        const std::vector<std::uint8_t> rest(bytes.begin() + std::ptrdiff_t(at + 4), bytes.end());
        at += 4 + OffsetOf(rest, std::string("PK\x03\x04"));
    }
    return bytes.size();
}

std::string Text(const std::optional<std::vector<std::uint8_t>>& bytes) {
    return bytes ? std::string(bytes->begin(), bytes->end()) : "(none)";
}

TEST(LazyPack, ADamagedDirectoryFailsTheLoad) {
    const auto good = BuildPack(Entries());
    // The end record's last fields: the directory's size, its offset, the comment length.
    const std::size_t directoryOffset = good.size() - 6;
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Case> cases = {
        {"empty file", {}},
        {"cut before the directory", {good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2)}},
        {"end record cut short", {good.begin(), good.end() - 4}},
        {"directory record signature broken", good},
        {"directory offset pointing elsewhere", good},
    };
    // The patches go by position in the list above, so new cases belong after these. Both strings
    // have 4 bytes because the patch overwrites in place; it changes the record of each entry, and
    // nothing else in the file moves.
    spider::test::PatchBytes(cases[3].bytes, "PK\x01\x02", "PK\x07\x07");
    // The offset's 4 bytes and the comment length's 2 make the 6 counted back from the end. Zero
    // sends the reader to the start of the file, where the first local header stands instead of a
    // directory record.
    std::fill_n(cases[4].bytes.begin() + std::ptrdiff_t(directoryOffset), 4, std::uint8_t{0});
    spider::test::TempFolder dir;
    for (const auto& c : cases) {
        const std::string path = dir / "damaged.assetbundle";
        ASSERT_TRUE(engine::Files::ReplaceWhole(path, c.bytes)) << c.what;
        engine::LogCapture log;
        EXPECT_EQ(AssetPack::LoadFromFile(path), nullptr) << c.what;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not a valid pack")) << c.what;
    }
}

TEST(LazyPack, ADamagedEntryFailsAtItsFirstUseAndTheOthersStillRead) {
    const auto good = BuildPack(Entries());
    // Reading the undamaged pack first shows that the deflated entry unpacks correctly, so a
    // failure below comes from the damage.
    ASSERT_EQ(AssetPack::LoadFromMemory(good, "p")->LoadAsset<TextAsset>("third")->text(),
              std::string(400, 'x') + "the end");
    struct Case {
        const char* what;
        const char* entry;
        std::size_t at;
    };
    const Case cases[] = {
        {"stored bytes changed", "second.png", OffsetOf(good, kSecond)},
        {"deflated stream broken", "third.txt", DataOffset(good, "third.txt")},
    };
    spider::test::TempFolder dir;
    for (const auto& c : cases) {
        // Both offset helpers return the file's size when they find nothing, so this stops a case
        // that would damage nothing, and keeps the 8 overwritten bytes inside the buffer.
        ASSERT_LT(c.at + 8, good.size()) << c.what;
        auto damaged = good;
        // The stored entry keeps its length, so only its checksum can show the change. In the
        // deflated one, zeros announce a stored block of length 0 whose complement is also 0
        // instead of 0xFFFF, which breaks the stream at once.
        std::fill_n(damaged.begin() + std::ptrdiff_t(c.at), 8, std::uint8_t{0});
        const std::string path = dir / "damaged.assetbundle";
        ASSERT_TRUE(engine::Files::ReplaceWhole(path, damaged)) << c.what;
        engine::LogCapture log;
        auto pack = AssetPack::LoadFromFile(path);
        ASSERT_TRUE(pack) << c.what << ": the directory is whole, so the pack loads";
        EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "")) << c.what << ": nothing is read at load";
        EXPECT_EQ(pack->ReadEntry(c.entry), std::nullopt) << c.what;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.entry)) << c.what;
        // A second read must fail as well: the first failure must not leave partly unpacked bytes
        // behind to be handed out as the entry.
        EXPECT_EQ(pack->ReadEntry(c.entry), std::nullopt) << c.what << ", asked again";
        EXPECT_EQ(Text(pack->ReadEntry("first.png")), kFirst) << c.what;
    }
}

TEST(LazyPack, AHashCheckRefusesAChangedPack) {
    spider::test::TempFolder dir;
    const std::string path = dir / "download.assetbundle";
    const auto good = BuildPack(Entries());
    const std::string manifestHash = PackHash::Of(good);
    auto changed = good;
    // Flipping this bit turns the leading "s" (0x73) into "S" (0x53). Sizes and offsets stay as
    // they were, so the directory still reads well and the hash is what gives the change away.
    changed[OffsetOf(changed, kSecond)] ^= 0x20;  // still a zip: only an entry's bytes differ

    // The same bytes with their own hash must load, or the refusal below would prove nothing about
    // the hash.
    ASSERT_TRUE(AssetPack::LoadFromMemory(good, "download.assetbundle", manifestHash));
    {
        engine::LogCapture log;
        EXPECT_EQ(AssetPack::LoadFromMemory(changed, "download.assetbundle", manifestHash), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "hash mismatch"));
    }
    // A pack from a file is hashed only when asked, from the file as it is then.
    ASSERT_TRUE(engine::Files::ReplaceWhole(path, good));
    auto pack = AssetPack::LoadFromFile(path);
    ASSERT_TRUE(pack);
    ASSERT_TRUE(engine::Files::ReplaceWhole(path, changed));
    EXPECT_FALSE(PackHash::Matches(pack->Hash(), manifestHash));
    // The changed file still loads here because no expected hash is passed in; comparing hashes is
    // left to the caller.
    EXPECT_TRUE(PackHash::Matches(AssetPack::LoadFromFile(path)->Hash(), PackHash::OfFile(path)));
}

// Packs go into the process-wide registry, so TearDown empties it to keep them from answering
// lookups in other tests. It runs before the members are destroyed, so the folder outlives the
// registrations.
class LoadOrder : public ::testing::Test {
protected:
    void TearDown() override { engine::PackRegistry::Global().Clear(); }

    // The extra entry holds its own name as its text, so a test can tell which entry it was given.
    // The write is checked with EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    std::shared_ptr<AssetPack> Write(const std::string& name, const std::string& skins, const char* extra) {
        PackWriter w;
        w.Add("assets/builds/config/theme_skins.csv", skins);
        w.Add(extra, std::string(extra));
        const std::string path = dir / name;
        EXPECT_EQ(w.WriteTo(path), PackWriter::WriteResult::Written);
        return AssetPack::LoadFromFile(path);
    }

    spider::test::TempFolder dir;
};

TEST_F(LoadOrder, TheFirstLoadedPackHoldingANameWinsAndEachReadsItsOwnFile) {
    auto& registry = engine::PackRegistry::Global();
    // Loaded against the order of their names: load order decides, not the name.
    ASSERT_TRUE(registry.Add(Write("zz_first.assetbundle", "first\n", "only_first.txt")));
    ASSERT_TRUE(registry.Add(Write("aa_second.assetbundle", "second\n", "only_second.txt")));
    using Tarnwick::Helpers::LoaderHelper;
    ASSERT_TRUE(LoaderHelper::GetAsset<TextAsset>("theme_skins"));
    EXPECT_EQ(LoaderHelper::GetAsset<TextAsset>("theme_skins")->text(), "first\n");
    EXPECT_EQ(LoaderHelper::GetAsset<TextAsset>("theme_skins.csv")->text(), "first\n");
    ASSERT_TRUE(LoaderHelper::GetAsset<TextAsset>("only_second"));
    // Only the second pack has this name, so the lookup must go on past the first one, and the
    // text shows that the bytes came from the second file.
    EXPECT_EQ(LoaderHelper::GetAsset<TextAsset>("only_second")->text(), "only_second.txt");

    // With the first gone, the name falls to the next in load order.
    ASSERT_TRUE(registry.Remove("zz_first.assetbundle"));
    // The same name gave "first\n" a moment ago, so an earlier hit must not be remembered once its
    // pack is removed.
    EXPECT_EQ(LoaderHelper::GetAsset<TextAsset>("theme_skins")->text(), "second\n");
}

}  // namespace
