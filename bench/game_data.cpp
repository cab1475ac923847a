// The player record at the size of a game in play: a full saved table (127
// entries) and 500 undo records, written to and read from the stored settings.
#include "framework/GameData.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/storage/KeyValueStore.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

GameData RecordInPlay() {
    GameData data = GameData::Fresh();
    data.poker_index_list.emplace();
    for (int i = 0; i < 127; ++i) {
        PokerIndex entry;
        entry.poker_index = i < 104 ? i : 0;
        entry.poker_current_index = i % 23;
        entry.poker_child_index = i < 104 ? (i + 1) % 105 : 104;
        entry.poker_parent_index = i < 104 ? (i + 103) % 105 : 0;
        entry.is_face = i % 3 == 0;
        data.poker_index_list->push_back(entry);
    }
    data.recordStep.emplace();
    for (int i = 0; i < 500; ++i) {
        RecordStep step;
        step.poker_index = i % 104;
        step.poker_move_old_index = i % 25 - 1;
        step.old_parent_is_face = i % 2 == 0;
        step.auto_shoupai = i % 13 == 0;
        data.recordStep->push_back(step);
    }
    data.statistics_datas.emplace(4);
    data.gameTime = 1234.5f;
    data.score = 431;
    return data;
}

// Stored settings on a fresh temporary folder, installed as the platform's.
class BenchStore {
public:
    BenchStore() {
        folder_ = (std::filesystem::temp_directory_path() / "spider-bench-XXXXXX").string();
        if (!::mkdtemp(folder_.data())) folder_.clear();
        Open();
    }
    ~BenchStore() {
        GameData::Unload();
        engine::Platform::SetCurrent(nullptr);
        platform_.reset();
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }
    bool ok() const { return !folder_.empty(); }
    engine::KeyValueStore& store() { return platform_->settings(); }
    void Open() {
        engine::Platform::SetCurrent(nullptr);
        platform_ = engine::Platform::CreateScripted(folder_);
        engine::Platform::SetCurrent(platform_.get());
    }

private:
    std::string folder_;
    std::unique_ptr<engine::Platform> platform_;
};

// FlushData (JSON, Base64, into the store) and the store's Save to its file.
void BM_GameDataFlushAndSave(benchmark::State& state) {
    BenchStore bench;
    if (!bench.ok()) return state.SkipWithError("mkdtemp failed");
    const GameData data = RecordInPlay();
    for (auto _ : state) {
        data.FlushData();
        if (!bench.store().Save()) state.SkipWithError("save failed");
    }
    state.counters["stored_bytes"] = static_cast<double>(bench.store().GetString(GameData::string_game_data).size());
}
BENCHMARK(BM_GameDataFlushAndSave)->Unit(benchmark::kMillisecond);

// The first Get of a run, the stored settings already open: Base64, JSON, the record.
void BM_GameDataLoad(benchmark::State& state) {
    BenchStore bench;
    if (!bench.ok()) return state.SkipWithError("mkdtemp failed");
    RecordInPlay().FlushData();
    for (auto _ : state) {
        GameData::Unload();
        benchmark::DoNotOptimize(GameData::Get().poker_index_list);
    }
    if (GameData::Get().recordStep->size() != 500) state.SkipWithError("the record did not load");
}
BENCHMARK(BM_GameDataLoad)->Unit(benchmark::kMillisecond);

// The same with the stored settings file opened first, as a start does.
void BM_GameDataLoadWithStoreOpen(benchmark::State& state) {
    BenchStore bench;
    if (!bench.ok()) return state.SkipWithError("mkdtemp failed");
    RecordInPlay().FlushData();
    if (!bench.store().Save()) return state.SkipWithError("save failed");
    for (auto _ : state) {
        GameData::Unload();
        bench.Open();
        benchmark::DoNotOptimize(GameData::Get().poker_index_list);
    }
    if (GameData::Get().recordStep->size() != 500) state.SkipWithError("the record did not load");
}
BENCHMARK(BM_GameDataLoadWithStoreOpen)->Unit(benchmark::kMillisecond);

}  // namespace
