/*
 * Plays whole games on the table's model with nothing timed or drawn: cues that carry a time are
 * applied at once, in list order. RunAutoplay keeps one Autoplay for the entire batch, and Play
 * restarts its table for each seed. On each turn Play copies the table into a HintBoard, asks
 * HintSearch for moves, and has Table carry out a move or a stock deal. GameData, GameConfig, the
 * random generator and the current Platform are global, so two Autoplay objects must not be alive
 * together.
 */
#include "app/Autoplay.h"

#include "table/DealTimeline.h"
#include "table/GameConfig.h"
#include "table/PokerTable.h"
#include "table_aids/HintBoard.h"
#include "table_aids/HintSearch.h"

#include "framework/GameData.h"
#include "framework/ObjectsHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <cstdio>
#include <unordered_map>

namespace spider::app {
namespace {

// A game that runs this long is stuck in a loop the visit counts missed.
constexpr int kMostActions = 20000;

// Folds every card's link and face, in board order, into one number by xor and multiply. Two
// positions that happened to share a key would share a visit count, so some hints would be passed
// over; no illegal move could follow.
std::uint64_t PositionKey(const HintBoard& board) {
    std::uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](int v) {
        h ^= static_cast<std::uint64_t>(v + 1);
        h *= 1099511628211ull;
    };
    for (const HintBoard::Card& c : board.cards) {
        mix(c.child);
        mix(c.face);
    }
    for (int first : board.first) mix(first);
    return h;
}

}  // namespace

struct Autoplay::Table {
    PokerTable table;
    // Filled by the pokerMoved handler while the table accepts a move; Move lands it right after.
    PokerMove last;

    Table() {
        for (int p = 0; p < PokerTable::kPiles; ++p) {
            engine::GameObject* go = engine::GameObject::CreateUI("poker_stack_" + std::to_string(p));
            auto* base = go->AddComponent<Poker_Stack>();
            base->current_Stack_index_i = p;
            table.poker_stack_list.emplace_back(base);
        }
        table.poker_parent = engine::GameObject::CreateUI("poker_parent")->transform();
        for (int n = 0; n < PokerTable::kCards; ++n) {
            engine::GameObject* view = engine::GameObject::CreateUI("V_Poker_" + std::to_string(n));
            view->AddComponent<Poker>();
            Tarnwick::Helpers::ObjectsHelper<engine::Transform>::Get()->DestroyObject(view->transform());
        }
        // The handler keeps this, so a Table must stay at its address; Autoplay holds it by
        // pointer.
        table.pokerMoved.Add([this](const PokerMove& move) { last = move; });
    }

    // Searches again after each flight is fully applied, until no finished run is found.
    void CollectAll() {
        while (auto flight = table.Auto_Find_Shou_Poker())
            for (const ShouPokerCue& cue : flight->cues) table.ApplyShouPokerCue(*flight, cue);
    }
    // As a drop onto the destination's column, landed.
    bool Move(const HintBoard& board, const HintSearch::Move& move) {
        // A missing card or a refused drop returns before anything is landed, and Play records it
        // as the game's fault.
        Poker* card = table.PokerAt(move.card);
        if (!card || !table.JudgePokerCanMoveIndex(card, board.PileOf(move.key), true)) return false;
        table.SetGameScore(-1);
        GameConfig::SetGameState(GameState::Gaming);
        table.LandPokerMove(last);
        CollectAll();
        table.Set_Move_Area_PokerIsCanSelect();
        return true;
    }
    bool Deal() {
        if (!table.CanSendPokers()) return false;
        auto deal = table.Click_Send_Poker_Area(nullptr);
        if (!deal) return false;
        // Ends as the time of the last Landed cue in the list: with landings at 0.1 and 0.2, the
        // second stage is built from 0.2.
        double landed = 0;
        for (const SendPokerCue& cue : deal->cues) {
            table.ApplySendPokerCue(*deal, cue);
            if (cue.kind == SendPokerCue::Kind::Landed) landed = cue.at;
        }
        for (const DealCue& cue : DealTimeline::DealEffectTwoStage(landed)) table.ApplyDealCue(cue);
        CollectAll();
        table.Set_Move_Area_PokerIsCanSelect();
        return true;
    }
};

Autoplay::Autoplay() : platform_(engine::Platform::CreateScripted()) {
    engine::Platform::SetCurrent(platform_.get());
    GameData::Unload();
    world_ = std::make_unique<engine::World>();
    table_ = std::make_unique<Table>();
    if (auto made = table_->table.Create_Poker(); !made) engine::Log::Error("autoplay: " + made.error().message);
}

// The table goes while its world exists, and GameData is unloaded while the scripted platform is
// still current. Afterwards no platform is current; an earlier one is not put back.
Autoplay::~Autoplay() {
    table_.reset();
    world_.reset();
    GameData::Unload();
    engine::Platform::SetCurrent(nullptr);
}

Autoplay::Game Autoplay::Play(std::uint64_t seed, const std::function<void(const PokerTable&)>& afterEach) {
    // Both arrays are indexed by the same remainder and must keep the same order: seed 7 gives 7 %
    // 3 = 1, two suits in each.
    static constexpr NewGameType kTypes[] = {NewGameType::OneSuit, NewGameType::TwoSuit, NewGameType::FourSuit};
    static constexpr int kSuits[] = {1, 2, 4};
    Game game;
    game.seed = seed;
    game.suits = kSuits[seed % 3];
    PokerTable& table = table_->table;
    // Seeded before NewGame, so that what the deal draws from the global generator repeats for the
    // same seed.
    engine::Random::Global().Seed(seed);
    table.NewGame(kTypes[seed % 3], true);
    for (const DealCue& cue : DealTimeline::NewGame()) table.ApplyDealCue(cue);
    table.Set_Move_Area_PokerIsCanSelect();
    GameConfig::SetGameState(GameState::Gaming);
    std::unordered_map<std::uint64_t, std::size_t> visits;
    for (int action = 0; action < kMostActions && !table.JudgeGameWin(); ++action) {
        const HintBoard board = HintBoard::Of(table);
        HintPairs pairs;
        HintSearch::GetMovePokers(board, pairs);
        HintSearch::Plan plan = HintSearch::MakePlan(board, pairs, GameData::Get().NoSubDeal);
        // With few cards left the hint explains instead; its moves are still the hint's.
        if (plan.kind == HintSearch::Plan::Kind::FewCards) plan.moves = HintSearch::ChooseMoves(board, pairs);
        // Each return to a position takes the next of its hints.
        const std::size_t tried = visits[PositionKey(board)]++;
        // With three hints, the first three visits play hints 0, 1 and 2; on the fourth, tried is
        // 3 and the stock is dealt.
        if (tried < plan.moves.size()) {
            if (!table_->Move(board, plan.moves[tried])) {
                game.fault = "the rules refuse the hint's move";
                break;
            }
        } else if (!table_->Deal()) {
            break;
        }
        if (afterEach) afterEach(table);
    }
    const GameData& data = GameData::Get();
    // Asked again because the loop also ends at the action limit, on a fault or with no deal left.
    // A game cut off at the limit has no fault and is printed as stuck.
    game.won = table.JudgeGameWin();
    game.moves = data.gameStepNumber;
    game.score = data.score;
    return game;
}

std::string Autoplay::Line(const Game& game) {
    std::string line = "suits " + std::to_string(game.suits) + " seed " + std::to_string(game.seed) +
                       (game.won ? " won" : " stuck") + " moves " + std::to_string(game.moves) + " score " +
                       std::to_string(game.score);
    if (!game.fault.empty()) line += " fault: " + game.fault;
    return line;
}

int RunAutoplay(int games, std::uint64_t seed) {
    // The table logs every deal and the card views have no pictures: only errors matter here.
    const engine::LogLevel level = engine::Log::MinimumLevel();
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    int faults = 0;
    {
        // The inner block destroys the Autoplay before the log level is restored, so its teardown
        // is as quiet as the games.
        Autoplay autoplay;
        for (int k = 0; k < games; ++k) {
            const Autoplay::Game game = autoplay.Play(seed + static_cast<std::uint64_t>(k));
            std::printf("%s\n", Autoplay::Line(game).c_str());
            std::fflush(stdout);
            if (!game.fault.empty()) ++faults;
        }
    }
    engine::Log::SetMinimumLevel(level);
    // Only refused hints make the exit code 1; stuck games still give 0.
    return faults ? 1 : 0;
}

}  // namespace spider::app
