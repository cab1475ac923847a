// The saved table as a restart reads it: the record's JSON text (its saved
// table, undo history and state among it). A table the check accepts is
// rebuilt, and then is sound: every pile a chain, views hanging by their
// links, column tops face up, stock face down, every undo record fitting. A
// table the check refuses leaves the table empty.
#include "FuzzSupport.h"

#include "table/PokerTable.h"
#include "table/SavedTable.h"

#include "framework/GameData.h"
#include "framework/ObjectsHelper.h"

#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <memory>
#include <string>

namespace {

using Pool = Tarnwick::Helpers::ObjectsHelper<engine::Transform>;

void InstallPlatform() {
    static const auto platform = [] {
        auto made = engine::Platform::CreateScripted();
        engine::Platform::SetCurrent(made.get());
        return made;
    }();
}

// The card views only for a table that will be read: they cost the most.
void BuildTable(PokerTable& table, bool views) {
    for (int p = 0; p < PokerTable::kPiles; ++p) {
        auto* base = engine::GameObject::CreateUI("stack")->AddComponent<Poker_Stack>();
        base->current_Stack_index_i = p;
        table.poker_stack_list.emplace_back(base);
    }
    table.poker_parent = engine::GameObject::CreateUI("poker_parent")->transform();
    for (int n = 0; views && n < PokerTable::kCards; ++n) {
        engine::GameObject* view = engine::GameObject::CreateUI("V_Poker_" + std::to_string(n));
        view->AddComponent<Poker>();
        Pool::Get()->DestroyObject(view->transform());
    }
}

void CheckRestored(const PokerTable& table) {
    FUZZ_CHECK(table.CheckLinks().empty());
    for (int p = PokerTable::kFirstStock; p < PokerTable::kPiles; ++p) {
        const Poker_Stack* base = table.StackAt(p);
        for (int depth = 0; const Poker* c = table.GetPoker_Child_Obj(base, depth); ++depth) {
            const bool top = c->child_index == Card::kNone;
            if (p < PokerTable::kFirstColumn) FUZZ_CHECK(!c->is_face);
            else if (top) FUZZ_CHECK(c->is_face);
        }
    }
    for (const RecordStep& step : *GameData::Get().recordStep) FUZZ_CHECK(SavedTable::Fits(step));
    FUZZ_CHECK(GameData::Get().gameState != GameState::Animation);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    spider::fuzz::Quiet();
    InstallPlatform();
    auto record = GameData::LoadString(spider::fuzz::Text(data, size));
    if (!record) return 0;
    if (!record->recordStep) record->recordStep.emplace();
    GameData::Unload();
    GameData::Get() = std::move(*record);
    const std::vector<PokerIndex> none;
    const bool sound = SavedTable::Problem(GameData::Get().poker_index_list.value_or(none)).empty();

    engine::World world;
    PokerTable table;
    BuildTable(table, sound);
    const bool read = bool(table.ReadData());
    FUZZ_CHECK(read == sound);
    if (read) CheckRestored(table);
    else FUZZ_CHECK(table.poker_list.empty());
    GameData::Unload();
    return 0;
}
