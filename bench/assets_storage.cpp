// Asset pack index lookups and stored-settings saves at the sizes the game has.
#include "engine/assets/AssetPack.h"
#include "engine/assets/PackIndex.h"
#include "engine/assets/PackWriter.h"
#include "engine/storage/KeyValueStore.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<std::string> EntryPaths(int count) {
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) {
        // The folder repeats every eight entries but the number makes each file name unique: entry
        // 9 is "Suit_1/black_poker_9.png". A bare name therefore matches one path only.
        paths.push_back("Assets/Builds/themes/poker_fronts/Suit_" + std::to_string(i % 8) + "/black_poker_" +
                        std::to_string(i) + ".png");
    }
    return paths;
}

// The ways the game asks: full paths in other case, without extension, bare
// names with and without extension, and names that are not there.
std::vector<std::string> Queries(const std::vector<std::string>& paths, int count) {
    std::vector<std::string> queries;
    for (int i = 0; i < count; ++i) {
        // Strides through the paths out of order: with 2000 paths, i = 1 takes entry 1919 and i =
        // 2 entry 1838. 7919 shares no factor with 2000, so 2000 steps visit each path once. As
        // 2000 is also a multiple of 5, a path comes back in the same form in each later round.
        // The paths must not be empty, and the product is an int, which holds for i up to about
        // 271,000.
        const std::string& p = paths[static_cast<std::size_t>(i * 7919) % paths.size()];
        std::string name(engine::PackIndex::FileName(p));
        switch (i % 5) {
            case 0: queries.push_back(engine::PackIndex::Lower(p)); break;
            case 1: queries.emplace_back(engine::PackIndex::WithoutExtension(p)); break;
            case 2: queries.push_back(name); break;
            case 3: queries.emplace_back(engine::PackIndex::WithoutExtension(name)); break;
            default: queries.push_back("missing_" + std::to_string(i) + ".png"); break;
        }
    }
    return queries;
}

void BM_PackIndexLookup10kIn2k(benchmark::State& state) {
    const auto paths = EntryPaths(2000);
    const engine::PackIndex index(paths);
    const auto queries = Queries(paths, 10000);
    for (auto _ : state) {
        std::size_t found = 0;
        for (const auto& q : queries) found += index.Find(q).has_value();
        // Using the sum keeps the compiler from dropping the lookups.
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(queries.size()));
}
BENCHMARK(BM_PackIndexLookup10kIn2k)->Unit(benchmark::kMicrosecond);

void BM_PackOpen2kEntries(benchmark::State& state) {
    engine::PackWriter writer;
    // Contents are 64 bytes an entry, 128,000 in all, so the pack has many entries but little
    // data. It is built before the loop, and only opening it is timed.
    for (const auto& p : EntryPaths(2000)) writer.Add(p, std::string(64, 'x'));
    const auto bytes = *writer.Build();
    for (auto _ : state) {
        auto pack = engine::AssetPack::LoadFromMemory(bytes, "poker_front_suit_1.assetbundle");
        benchmark::DoNotOptimize(pack);
    }
}
BENCHMARK(BM_PackOpen2kEntries)->Unit(benchmark::kMillisecond);

// 300 keys, one of them a 200 KB text: the player record's size class.
void BM_StoreSave300KeysWith200KB(benchmark::State& state) {
    // mkdtemp replaces the X's in place, so the string must be writable and afterwards holds the
    // real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "spider-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    {
        // The inner scope ends the store's life before its folder is removed.
        engine::KeyValueStore store(pattern + "/stored_settings.json");
        for (int i = 0; i < 299; ++i) store.SetString("key_" + std::to_string(i), "value number " + std::to_string(i));
        store.SetString("vospel__game_data", std::string(200 * 1024, 'Q'));
        int n = 0;
        for (auto _ : state) {
            // Replaces the text first stored under this key, so the store stays at 300 keys.
            store.SetInt("key_0", ++n);  // something changed, so Save writes
            if (!store.Save()) state.SkipWithError("save failed");
        }
    }
    std::filesystem::remove_all(pattern);
}
BENCHMARK(BM_StoreSave300KeysWith200KB)->Unit(benchmark::kMillisecond);

}  // namespace
