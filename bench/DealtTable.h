/*
 * Builds a finished table in its constructor and clears the platform and player record it
 * installed in its destructor. The order is fixed: platform and random seed first, then piles and
 * pooled views, then the cards, then the deal. That state is shared by the process, so two of
 * these must not live at once.
 */
#pragma once
// A four-suit table dealt on a scripted platform, with its 104 views taken
// from the view pool, for the table benchmarks.
#include "table/DealTimeline.h"
#include "table/PokerTable.h"

#include "framework/GameData.h"
#include "framework/ObjectsHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <memory>
#include <string>

class DealtTable {
public:
    using Pool = Tarnwick::Helpers::ObjectsHelper<engine::Transform>;

    DealtTable() {
        engine::Log::SetConsoleEnabled(false);
        engine::Random::Global().Seed(3);
        engine::Platform::SetCurrent(platform_.get());
        GameData::Unload();
        for (int p = 0; p < PokerTable::kPiles; ++p) {
            engine::GameObject* go = engine::GameObject::CreateUI("stack_" + std::to_string(p));
            // Ten x positions, 100 apart, with the height dropping at pile 13: pile 12 stands at
            // (200, 600), pile 13 at (300, 0).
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
        // The cues are applied back to back, without stepping the world, so the deal is complete
        // when the constructor returns.
        for (const DealCue& cue : DealTimeline::NewGame()) table.ApplyDealCue(cue);
    }
    ~DealtTable() {
        GameData::Unload();
        engine::Platform::SetCurrent(nullptr);
    }
    DealtTable(const DealtTable&) = delete;
    DealtTable& operator=(const DealtTable&) = delete;

private:
    // Declared before the world and the table, so it is destroyed after them.
    std::unique_ptr<engine::Platform> platform_ = engine::Platform::CreateScripted();

public:
    engine::World world;
    PokerTable table;
    bool ok = false;
};
