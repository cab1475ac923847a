// A tap on a dealt four-suit table: the target choice, the relink, the
// record and the landing of the view, as the scene's tap runs them.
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
        table.Set_Move_Area_PokerIsCanSelect();
        table.pokerMoved.Add([this](const PokerMove& m) { move = m; });
        tapped = MovableCard();
        if (tapped) oldParent = tapped->parent_index;
        ok = ok && tapped && table.CheckLinks().empty();
    }
    ~BenchTable() {
        GameData::Unload();
        engine::Platform::SetCurrent(nullptr);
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

    std::unique_ptr<engine::Platform> platform_ = engine::Platform::CreateScripted();
    engine::World world;
    PokerTable table;
    Poker* tapped = nullptr;
    int oldParent = Card::kNone;
    PokerMove move;
    bool ok = false;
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
