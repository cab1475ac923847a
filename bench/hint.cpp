// The hint's search and the display's choice of what to show, on 100
// mid-game tables of one, two and four suits (the middle position of games
// the hint plays itself), and on a dealt table read from its live cards.
#include "DealtTable.h"

#include "app/Autoplay.h"
#include "table_aids/HintBoard.h"
#include "table_aids/HintSearch.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kTables = 100;

std::vector<HintBoard> MidGameTables() {
    std::vector<HintBoard> tables;
    spider::app::Autoplay autoplay;
    for (std::uint64_t seed = 1; static_cast<int>(tables.size()) < kTables; ++seed) {
        std::vector<HintBoard> seen;
        autoplay.Play(seed, [&](const PokerTable& table) { seen.push_back(HintBoard::Of(table)); });
        if (!seen.empty()) tables.push_back(seen[seen.size() / 2]);
    }
    return tables;
}

int SearchAndChoose(const HintBoard& board) {
    HintPairs pairs;
    HintSearch::GetMovePokers(board, pairs);
    const HintSearch::Plan plan = HintSearch::MakePlan(board, pairs, true);
    return static_cast<int>(plan.moves.size());
}

// Time per table: the loop's time over items (tables) processed.
void BM_HintMidGameTables(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    const std::vector<HintBoard> tables = MidGameTables();
    int shown = 0;
    for (auto _ : state)
        for (const HintBoard& board : tables) benchmark::DoNotOptimize(shown += SearchAndChoose(board));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(tables.size()));
    // Seconds a table ("1.9u": 1.9 microseconds).
    state.counters["per_table"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(tables.size()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["moves_shown"] = static_cast<double>(shown) / static_cast<double>(state.iterations() * kTables);
}
BENCHMARK(BM_HintMidGameTables)->Unit(benchmark::kMicrosecond);

// The whole of what a hint computes: the table read from its cards, then both.
void BM_HintLiveTable(benchmark::State& state) {
    DealtTable dealt;
    if (!dealt.ok) {
        state.SkipWithError("the table was not dealt");
        return;
    }
    dealt.table.Set_Move_Area_PokerIsCanSelect();
    for (auto _ : state) benchmark::DoNotOptimize(SearchAndChoose(HintBoard::Of(dealt.table)));
}
BENCHMARK(BM_HintLiveTable)->Unit(benchmark::kMicrosecond);

}  // namespace
