// The table saved into the player record and rebuilt from it: a dealt
// four-suit table with 500 undo records, 104 card views and 23 pile bases.
#include "table/DealTimeline.h"
#include "table/PokerTable.h"

#include "framework/GameData.h"
#include "framework/ObjectsHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using Pool = Tarnwick::Helpers::ObjectsHelper<engine::Transform>;

class BenchTable {
public:
    BenchTable() {
        engine::Log::SetConsoleEnabled(false);
        engine::Random::Global().Seed(3);
        engine::Platform::SetCurrent(platform_.get());
        GameData::Unload();
        for (int p = 0; p < PokerTable::kPiles; ++p) {
            engine::GameObject* go = engine::GameObject::CreateUI("stack_" + std::to_string(p));
            go->transform()->SetLocalPosition({100.0f * float(p % 10), p < 13 ? 600.0f : 0.0f, 0.0f});
            auto* base = go->AddComponent<Poker_Stack>();
            base->current_Stack_index_i = p;
            table.poker_stack_list.emplace_back(base);
        }
        table.poker_parent = engine::GameObject::CreateUI("poker_parent")->transform();
        for (int n = 0; n < PokerTable::kCards; ++n) {
            engine::GameObject* view = engine::GameObject::CreateUI("V_Poker_" + std::to_string(n));
            view->AddComponent<Poker>();
            Pool::Get()->DestroyObject(view->transform());
        }
        ok = bool(table.Create_Poker());
        table.NewGame(NewGameType::FourSuit, true);
        for (const DealCue& cue : DealTimeline::NewGame()) table.ApplyDealCue(cue);
        for (int i = 0; i < 500; ++i) table.dataStore.RecordCurrentStep(table.PokerAt(i % 104), 13 + i % 10, true, false, false);
        ok = ok && table.CheckLinks().empty();
    }
    ~BenchTable() {
        GameData::Unload();
        engine::Platform::SetCurrent(nullptr);
    }
    // The views back in the pool and the table empty, as at a start.
    void Empty() {
        for (auto& handle : table.poker_list) Pool::Get()->DestroyObject(handle->transform());
        table.poker_list.clear();
        table.ResetPokerStack();
    }

    std::unique_ptr<engine::Platform> platform_ = engine::Platform::CreateScripted();
    engine::World world;
    PokerTable table;
    bool ok = false;
};

void BM_Poker_Save(benchmark::State& state) {
    BenchTable bench;
    if (!bench.ok) {
        state.SkipWithError("no table");
        return;
    }
    for (auto _ : state) bench.table.Poker_Save();
}
BENCHMARK(BM_Poker_Save)->Unit(benchmark::kMicrosecond);

void BM_ReadData(benchmark::State& state) {
    BenchTable bench;
    if (!bench.ok) {
        state.SkipWithError("no table");
        return;
    }
    bench.table.Poker_Save();
    for (auto _ : state) {
        state.PauseTiming();
        bench.Empty();
        state.ResumeTiming();
        if (!bench.table.ReadData()) {
            state.SkipWithError("not restored");
            return;
        }
    }
}
BENCHMARK(BM_ReadData)->Unit(benchmark::kMicrosecond);

}  // namespace
