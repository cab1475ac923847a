/*
 * Plans auto-complete on the column links, then plays it chain by chain. Segments reads the
 * columns, BuildChains orders them, and LinkChains checks the whole plan before it changes a link;
 * only then does DoAni start moving views. For the front chain, DoAni slides the segments under
 * the King, Join hangs them together, and FlyChain sends the King off and passes the rest back to
 * DoAni. Scoring runs beside this through owedJoins_, a queue in the same order as the chains, so
 * a save can settle it early without anything being counted twice.
 */
#include "table_aids/PokerAni.h"

#include "table/PlayScene.h"
#include "table/PokerTable.h"

#include "table_aids/FoundationRun.h"
#include "table_aids/ShadowManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <memory>

namespace {

// Seconds a segment takes to slide into place under the King's segment.
constexpr float kJoinTime = 0.5f;
constexpr float kBeforeFlight = 0.2f;
// Vertical distance between neighbouring ranks in a joined chain, negative because lower ranks
// hang further down.
constexpr float kJoinStep = -56.0f;
constexpr int kChainScore = 100;

// The chain's cards, King first, along the links of each segment.
std::vector<Poker*> ChainCards(const PokerTable& table, const PokerAni::Chain& chain) {
    std::vector<Poker*> cards;
    for (const PokerAni::PokerTF& segment : chain) {
        Poker* c = segment.firstPoker.get();
        const Poker* last = segment.lastPoker.get();
        // The step limit ends the walk even if the links form a loop. The links must still be
        // those of the columns here, so this has to run before any relinking.
        for (int steps = 0; c && steps < PokerTable::kCards; ++steps) {
            cards.push_back(c);
            if (c == last) break;
            c = table.PokerAt(c->child_index);
        }
    }
    return cards;
}

// The number must fall by one per index, from kRun at index 0 to 1 at the last. The size is
// checked first, so front() is never called on an empty run.
bool IsWholeSuit(const std::vector<Poker*>& kingFirst) {
    if (kingFirst.size() != FoundationRun::kRun) return false;
    for (std::size_t i = 0; i < kingFirst.size(); ++i)
        if (kingFirst[i]->pokerNumber != FoundationRun::kRun - static_cast<int>(i) ||
            kingFirst[i]->pokerSuit != kingFirst.front()->pokerSuit)
            return false;
    return true;
}

}  // namespace

// Without a scene table_ stays null, and Table() must then not be used.
PokerAni::PokerAni(PlayScene* game, PokerDataStore* dataStore)
    : gameScene(game), pokerStore(dataStore), table_(game ? &game->table : nullptr) {}

PokerAni::PokerAni(PokerTable& table) : pokerStore(&table.dataStore), table_(&table) {}

std::vector<PokerAni::PokerTF> PokerAni::Segments() const {
    std::vector<PokerTF> segments;
    for (int p = PokerTable::kFirstColumn; p < PokerTable::kPiles; ++p) {
        Poker_Stack* base = Table().StackAt(p);
        Poker* first = base ? Table().PokerAt(base->child_index) : nullptr;
        if (!first) continue;
        // The search starts at a card, so the result is that card or one lying on it, which is why
        // the cast to Poker holds. A column of one card gives first and last the same.
        auto* last = static_cast<Poker*>(Table().GetLast_Child_Obj(first));
        segments.push_back({first, last, first->transform(), last->transform()});
    }
    return segments;
}

void PokerAni::DoAutoShouPokerAni() {
    std::vector<Chain> chains;
    SetPokerData(Segments(), chains);
    // An empty result means the plan was refused and no link changed, so the mask is taken off to
    // give the table back to the player.
    if (chains.empty() && gameScene) {
        engine::Log::Warning("auto-complete: the columns do not make whole suits");
        gameScene->show_auto_shoupai_mask(false);
    }
}

// Works on its own copy of the segments and removes each one as it is placed. Columns 13 to 9, 8
// to 4 and 3 to 1 of one suit become one chain of three segments.
std::vector<PokerAni::Chain> PokerAni::BuildChains(std::vector<PokerTF> segments) {
    std::vector<Chain> chains;
    while (!segments.empty()) {
        auto king = std::find_if(segments.begin(), segments.end(),
                                 [](const PokerTF& s) { return s.firstPoker && s.firstPoker->pokerNumber == 13; });
        // Segments remain but none starts with a King, so the whole plan is dropped, including
        // chains already built.
        if (king == segments.end()) return {};
        Chain chain{*king};
        segments.erase(king);
        for (;;) {
            const Poker* last = chain.back().lastPoker.get();
            auto next = std::find_if(segments.begin(), segments.end(), [last](const PokerTF& s) {
                const Poker* first = s.firstPoker.get();
                return last && first && first->pokerSuit == last->pokerSuit && first->pokerNumber == last->pokerNumber - 1;
            });
            // A chain may stop here short of the Ace; LinkChains finds that out by checking its
            // cards.
            if (next == segments.end()) break;
            chain.push_back(*next);
            segments.erase(next);
        }
        chains.push_back(std::move(chain));
    }
    return chains;
}

// Checks first and writes afterwards, so a false return leaves the table as it was. The cards are
// gathered into runs up front because the links they are read from are about to change.
bool PokerAni::LinkChains(const std::vector<Chain>& chains) {
    std::vector<std::vector<Poker*>> runs;
    for (const Chain& chain : chains) {
        runs.push_back(ChainCards(Table(), chain));
        if (!IsWholeSuit(runs.back())) return false;
    }
    int empty = 0;
    for (int f = 0; f < FoundationRun::kFoundations; ++f)
        if (Table().StackAt(f)->child_index == Card::kNone) ++empty;
    if (empty < static_cast<int>(runs.size())) return false;
    // Empties the column bases before linking, while current_Stack_index_i still names the column;
    // after Link it names the foundation, as FlyChain relies on.
    for (const Chain& chain : chains)
        for (const PokerTF& segment : chain) Table().StackAt(segment.firstPoker->current_Stack_index_i)->child_index = Card::kNone;
    // FirstEmpty is asked again for each run, since the run just linked has taken the previous
    // answer.
    for (const auto& run : runs) FoundationRun::Link(Table(), run, FoundationRun::FirstEmpty(Table()));
    return true;
}

void PokerAni::SetPokerData(std::vector<PokerTF> pokerTFS, std::vector<Chain>& tFs) {
    std::vector<Chain> chains = BuildChains(std::move(pokerTFS));
    if (chains.empty() || !LinkChains(chains)) return;
    tFs = chains;
    // One entry per chain, holding its segments minus one: three segments owe two joins. It must
    // be filled before DoAni, whose callbacks draw on it.
    owedJoins_.clear();
    for (const Chain& chain : chains) owedJoins_.push_back(static_cast<int>(chain.size()) - 1);
    if (gameScene) DoAni(std::move(chains));
}

void PokerAni::DoAni(std::vector<Chain> tFs) {
    PlayScene* scene = gameScene;
    if (!scene || tFs.empty()) return;
    // Stays set while the segments slide and is cleared in FlyChain just before the flight.
    scene->SetAniOrGameing(true);
    for (int p = PokerTable::kFirstColumn; p < PokerTable::kPiles; ++p)
        if (const Poker_Stack* base = Table().StackAt(p)) ShadowManager::Get()->DeleteShadow(base->transform());
    const Chain& chain = tFs.front();
    // A chain of one segment (a column already King to Ace) has nothing to join.
    if (chain.size() == 1) {
        FlyChain(std::move(tFs));
        return;
    }
    // Shared with the tween callbacks, which run after this function has returned. The join that
    // brings the count to zero starts the flight.
    auto left = std::make_shared<int>(static_cast<int>(chain.size()) - 1);
    auto chains = std::make_shared<std::vector<Chain>>(std::move(tFs));
    const Poker* king = chain.front().firstPoker.get();
    const engine::Vector3 at = Table().InCardLayer(king);
    for (std::size_t s = 1; s < chains->front().size(); ++s) {
        const PokerTF& segment = chains->front()[s];
        engine::Transform* view = segment.firstTF.get();
        const Poker* previous = chains->front()[s - 1].lastPoker.get();
        if (!view || !previous) continue;
        // Brings the segment into the card layer, where the King's position was measured, and in
        // front of the cards already there.
        view->SetParent(Table().poker_parent.get(), true);
        view->SetAsLastSibling();
        // The place just below the previous segment's last card, counted from the King. If that
        // card is a 9, the segment goes 14 - 9 = 5 steps down, 5 * -56 = -280.
        const engine::Vector3 to{at.x, at.y + kJoinStep * static_cast<float>(14 - previous->pokerNumber), 0};
        engine::DOLocalMove(view, to, kJoinTime).LinkTo(scene).OnComplete([this, chains, s, left] {
            Join(*chains, s);
            if (--*left == 0) FlyChain(*chains);
        });
    }
}

// Needs segment to be at least 1, as it hangs the view on the segment before it. The credit comes
// first, so it counts even when a view is gone.
void PokerAni::Join(const std::vector<Chain>& tFs, std::size_t segment) {
    CreditJoin();
    const Chain& chain = tFs.front();
    if (engine::Transform* view = chain[segment].firstTF.get())
        if (engine::Transform* onto = chain[segment - 1].lastTF.get()) view->SetParent(onto, true);
}

void PokerAni::FlyChain(std::vector<Chain> tFs) {
    PlayScene* scene = gameScene;
    // Read before the erase below, which destroys the chain it comes from.
    Poker* king = tFs.front().front().firstPoker.get();
    tFs.erase(tFs.begin());
    const engine::Handle<Poker> held(king);
    engine::Sequence::Create()
        .AppendInterval(kBeforeFlight)
        .AppendCallback([this, scene, held, rest = std::move(tFs)] {
            scene->SetAniOrGameing(false);
            // Credited before the King is looked up, so the points do not depend on its view still
            // existing.
            CreditChain();
            Poker* k = held.get();
            if (!k) return;
            ShouPokerFlight::Target target;
            // The links were changed at the start, so this is already the King's foundation and
            // not its old column.
            target.foundation = k->current_Stack_index_i;
            const bool last = rest.empty();
            scene->Auto_Shou_Poker_Effect(k, target, {}, [this, rest] { DoAni(rest); }, last);
        })
        .LinkTo(scene);
}

void PokerAni::CreditJoin() {
    // After a save has settled the queue, joins that arrive later stop here and are not counted
    // again.
    if (owedJoins_.empty() || owedJoins_.front() <= 0) return;
    owedJoins_.front() -= 1;
    Table().SetGameScore(-1);
    Table().SetGameStep();
}

// Counts any joins still owed before the chain itself. With two owed it passes -1, -1 and 100 to
// SetGameScore and calls SetGameStep three times.
void PokerAni::CreditChain() {
    if (owedJoins_.empty()) return;
    while (owedJoins_.front() > 0) CreditJoin();
    owedJoins_.pop_front();
    Table().SetGameScore(kChainScore);
    Table().SetGameStep();
}

// Leaves the queue empty, so the running animation goes on but its later credits do nothing.
void PokerAni::SettleSavedTable() {
    while (!owedJoins_.empty()) CreditChain();
}
