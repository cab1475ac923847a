// The table saved into the player record and rebuilt from it: a dealt
// four-suit table with 500 undo records, 104 card views and 23 pile bases.
#include "DealtTable.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

class BenchTable : public DealtTable {
public:
    BenchTable() {
        for (int i = 0; i < 500; ++i) table.dataStore.RecordCurrentStep(table.PokerAt(i % 104), 13 + i % 10, true, false, false);
        ok = ok && table.CheckLinks().empty();
    }
    // The views back in the pool and the table empty, as at a start.
    void Empty() {
        for (auto& handle : table.poker_list) Pool::Get()->DestroyObject(handle->transform());
        table.poker_list.clear();
        table.ResetPokerStack();
    }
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
