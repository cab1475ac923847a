/*
 * Builds the table the tests in this folder play on and offers ways to deal it, restart it and
 * read it back. The constructor sets up the seed, the application facts and a scripted platform,
 * then calls NewTable, and the destructor undoes this in an order that keeps the platform alive
 * until the last user is gone. Dealing runs the timeline's cues directly, with no clock. Cards,
 * Chain and Piles turn the links into plain values that tests can compare.
 */
#include "TableFixture.h"

#include "table/DealTimeline.h"

#include "framework/ObjectsHelper.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace spider::test {
namespace {

using Pool = Tarnwick::Helpers::ObjectsHelper<engine::Transform>;

// Piles 0..7 stand at y 800, 8..12 at y 600 and the columns 13..22 at y 0, each row 100 apart from
// x 0. Pile 15 is thus at x 200, y 0.
engine::Vector3 BasePlace(int pile) {
    if (pile < 8) return {100.0f * float(pile), 800.0f, 0.0f};
    if (pile < 13) return {100.0f * float(pile - 8), 600.0f, 0.0f};
    return {100.0f * float(pile - 13), 0.0f, 0.0f};
}

}  // namespace

TableFixture::TableFixture() : previousFacts_(engine::Application::Facts()) {
    engine::Random::Global().Seed(12345);
    auto facts = previousFacts_;
    facts.streamingAssetsPath = SPIDER_SOURCE_DIR "/content/streaming";
    engine::Application::Configure(facts);
    platform_ = engine::Platform::CreateScripted();
    engine::Platform::SetCurrent(platform_.get());
    // Dropped only after the new platform is current, so the record is next loaded from that
    // platform's settings.
    GameData::Unload();
    NewTable();
}

TableFixture::~TableFixture() {
    table.reset();
    world.reset();
    // The record goes while its platform is still current; the pointer is cleared before platform_
    // itself is destroyed.
    GameData::Unload();
    engine::Platform::SetCurrent(nullptr);
    engine::Application::Configure(previousFacts_);
}

void TableFixture::NewTable() {
    table.reset();
    // The old World is ended before the new one is made. Assigning alone would build the second
    // while the first still existed.
    world.reset();
    world = std::make_unique<engine::World>();
    table = std::make_unique<PokerTable>();
    engine::GameObject* board = engine::GameObject::CreateUI("board");
    for (int p = 0; p < PokerTable::kPiles; ++p) {
        engine::GameObject* go = engine::GameObject::CreateUI("stack_" + std::to_string(p));
        go->transform()->SetParent(board->transform(), false);
        go->transform()->SetLocalPosition(BasePlace(p));
        auto* base = go->AddComponent<Poker_Stack>();
        base->current_Stack_index_i = p;
        table->poker_stack_list.emplace_back(base);
    }
    engine::GameObject* layer = engine::GameObject::CreateUI("poker_parent");
    table->poker_parent = layer->transform();
    for (int n = 0; n < PokerTable::kCards; ++n) {
        engine::GameObject* view = engine::GameObject::CreateUI("V_Poker_" + std::to_string(n));
        view->AddComponent<Poker>();
        engine::GameObject::CreateUI("Mask")->transform()->SetParent(view->transform(), false);
        Pool::Get()->DestroyObject(view->transform());
    }
}

// The flush has to come before the unload, or changes not yet written would be lost. The platform
// stays, and with it the stored settings.
void TableFixture::Restart() {
    GameData::Get().FlushData();
    GameData::Unload();
    NewTable();
}

void TableFixture::Deal(double after, double until) {
    // Instants are sums of steps: compare them a little loosely.
    constexpr double kSlack = 1e-9;
    // The start is exclusive and the end inclusive, so Deal(-1, 0.5) followed by Deal(0.5) applies
    // a cue at 0.5 once, in the first call.
    for (const DealCue& cue : DealTimeline::NewGame())
        if (cue.at > after + kSlack && cue.at <= until + kSlack) table->ApplyDealCue(cue);
}

void TableFixture::DealNew(NewGameType type) {
    if (table->poker_list.empty()) {
        ASSERT_TRUE(table->Create_Poker());
    }
    table->NewGame(type, true);
    Deal();
}

std::vector<CardState> TableFixture::Cards() const {
    std::vector<CardState> out;
    for (int k = 0; k < PokerTable::kCards; ++k) {
        const Poker* c = table->PokerAt(k);
        out.emplace_back(c->Index(), c->is_face, c->current_Stack_index_i, c->parent_index, c->child_index);
    }
    return out;
}

std::vector<Poker*> TableFixture::Chain(int pile) const {
    std::vector<Poker*> out;
    const Poker_Stack* base = table->StackAt(pile);
    // Depth 0 is the card lying on the base; the null past the last card ends the loop, so an
    // empty pile gives an empty list.
    for (int depth = 0; Poker* c = table->GetPoker_Child_Obj(base, depth); ++depth) out.push_back(c);
    return out;
}

PileCards TableFixture::Piles() const {
    PileCards out(PokerTable::kPiles);
    for (int p = 0; p < PokerTable::kPiles; ++p)
        for (const Poker* c : Chain(p)) out[p].emplace_back(c->Index(), c->is_face);
    return out;
}

}  // namespace spider::test
