#pragma once
#include "engine/scene/Object.h"

#include <deque>
#include <vector>

namespace engine {
class Transform;
}
class PlayScene;
class Poker;
class PokerDataStore;
class PokerTable;

// Auto-complete's plan and animation: every column is one run, so the runs
// join into whole King-to-Ace chains, and one chain after another flies to
// its foundation. The links of every chain change at the start, straight to
// their foundations (so a save meanwhile keeps a winnable table and the
// landings' search for completed runs finds none twice); the views follow.
class PokerAni {
public:
    // One column's run: a segment of a chain.
    struct PokerTF {
        engine::Handle<Poker> firstPoker;  // the card on the column's base
        engine::Handle<Poker> lastPoker;   // the column's last card
        engine::Handle<engine::Transform> firstTF;
        engine::Handle<engine::Transform> lastTF;
    };
    // A King's segment, then segments each one rank below the previous one's
    // last card in its suit, down to an Ace.
    using Chain = std::vector<PokerTF>;

    PokerAni(PlayScene* game, PokerDataStore* dataStore);
    // The model alone (no scene): the plan and the relink.
    explicit PokerAni(PokerTable& table);

    // One segment per non-empty column 13..22, then the chains and the animation.
    void DoAutoShouPokerAni();
    // The chains (first King-headed segment in column order, then the first
    // segment that continues it), each linked onto the next empty foundation;
    // then DoAni. tFs stays empty, and nothing changes, when the segments do
    // not make whole chains or the foundations run short.
    void SetPokerData(std::vector<PokerTF> pokerTFS, std::vector<Chain>& tFs);
    // The first chain's joins and flight, then the rest.
    void DoAni(std::vector<Chain> tFs);

    // A save meanwhile: the points and moves still to come are counted now,
    // so the saved game holds them with the links.
    void SettleSavedTable();

    std::vector<PokerTF> Segments() const;

    PlayScene* gameScene = nullptr;
    PokerDataStore* pokerStore = nullptr;

private:
    PokerTable& Table() const { return *table_; }
    static std::vector<Chain> BuildChains(std::vector<PokerTF> segments);
    bool LinkChains(const std::vector<Chain>& chains);
    void Join(const std::vector<Chain>& tFs, std::size_t segment);
    void FlyChain(std::vector<Chain> tFs);
    void CreditJoin();
    void CreditChain();

    PokerTable* table_ = nullptr;
    // Per chain still to be credited, its joins not yet arrived; the chain's
    // own +100 goes with its entry.
    std::deque<int> owedJoins_;
};
