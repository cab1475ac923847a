// A tap on a dealt four-suit table: the target choice, the relink, the
// record and the landing of the view, as the scene's tap runs them.
#include "DealtTable.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

class BenchTable : public DealtTable {
public:
    BenchTable() {
        table.Set_Move_Area_PokerIsCanSelect();
        table.pokerMoved.Add([this](const PokerMove& m) { move = m; });
        tapped = MovableCard();
        if (tapped) oldParent = tapped->parent_index;
        ok = ok && tapped && table.CheckLinks().empty();
    }

    // The head of a column's movable run that some column ending one rank
    // higher takes.
    Poker* MovableCard() {
        for (int column = PokerTable::kFirstColumn; column < PokerTable::kPiles; ++column) {
            Card* at = table.GetLast_Child_Obj(table.StackAt(column));
            Poker* head = table.PokerAt(at->index_list);
            for (Poker* below = head ? table.PokerAt(head->parent_index) : nullptr;
                 below && below->is_face && below->is_can_select; below = table.PokerAt(below->parent_index))
                head = below;
            if (head && table.GetPriorityStack(head) >= PokerTable::kFirstColumn) return head;
        }
        return nullptr;
    }

    // The tap.
    void Tap() {
        table.Auto_Find_Poker_Stack(tapped);
        table.SetGameScore(-1);
        table.LandPokerMove(move);
    }
    // Puts the card back where it lay, face-down card and all.
    void Back() {
        Poker* below = table.PokerAt(oldParent);
        if (below && move.flipped == below->index_list) below->is_face = false;
        Card* onto = below ? static_cast<Card*>(below) : table.StackAt(move.oldPile);
        table.Poker_Move(tapped, onto, true);
        table.LandPokerMove(move);
        GameData::Get().recordStep->clear();
    }

    Poker* tapped = nullptr;
    int oldParent = Card::kNone;
    PokerMove move;
};

void BM_TapMove(benchmark::State& state) {
    BenchTable bench;
    if (!bench.ok) {
        state.SkipWithError("no movable card on the table");
        return;
    }
    for (auto _ : state) {
        bench.Tap();
        state.PauseTiming();
        bench.Back();
        state.ResumeTiming();
    }
    if (!bench.table.CheckLinks().empty()) state.SkipWithError(bench.table.CheckLinks().c_str());
}
BENCHMARK(BM_TapMove)->Unit(benchmark::kMicrosecond);

void BM_GetPriorityStack(benchmark::State& state) {
    BenchTable bench;
    if (!bench.ok) {
        state.SkipWithError("no movable card on the table");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(bench.table.GetPriorityStack(bench.tapped));
}
BENCHMARK(BM_GetPriorityStack)->Unit(benchmark::kMicrosecond);

}  // namespace
