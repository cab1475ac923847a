#pragma once
#include "table/PokerIndex.h"

#include "engine/scene/Object.h"

#include <vector>

namespace engine {
class Transform;
}
class PlayScene;
class Poker;
class PokerDataStore;
class PokerTable;

// The magic wand: takes one whole suit (a King and one card of each lower
// rank of its suit, face up or down, anywhere in the columns) onto the first
// empty foundation. The links change at once, to what they are once the run
// has landed; the views gather in the card layer and then fly like a
// collected run. A use is an undo barrier.
class MagicStick {
public:
    // One wand card during the animation, by its views.
    struct CurrentPoker {
        CurrentPoker(engine::Transform* currentTF, engine::Transform* parentTF, engine::Transform* childTF);

        engine::Handle<Poker> poker;
        engine::Handle<engine::Transform> parent;   // what the card hung under in its column
        engine::Handle<engine::Transform> current;  // the card's own view
        engine::Handle<engine::Transform> child;    // the card that lay on it, or none
    };

    MagicStick(PlayScene* game, PokerDataStore* data_store);
    // The model alone (no scene): the scan and the relink.
    explicit MagicStick(PokerTable& table);

    // King first, then the cards found for ranks 1..12 in that order; fewer
    // than 13 when the suit is not whole in the columns.
    std::vector<Poker*> GetPokers() const;
    bool CanMagicFunc() const;
    // is_first: a stored wand is used (not one just paid for).
    void MagicFunc(bool is_first);
    // Relinks the wand cards onto the first empty foundation and closes the
    // gaps they leave; returns the columns' new last cards (to turn face up).
    // Nothing changes, and nothing is returned, when no foundation is empty.
    std::vector<Poker*> SetData(const std::vector<Poker*>& select_Pokers, std::vector<CurrentPoker>& currentPokers);
    void MoveAni(std::vector<CurrentPoker> pokers, std::vector<Poker*> flip_pokers);
    bool JudgeNeedMagic() const { return false; }

    // A save while a use is under way: the cards it turns face up are saved
    // face up, as they are once it has ended (the links are already so).
    void SettleSavedTable(std::vector<PokerIndex>& list) const;

    PlayScene* gameScene = nullptr;
    PokerDataStore* dataStore = nullptr;

private:
    PokerTable& Table() const { return *table_; }
    void CloseGap(std::vector<CurrentPoker>& pokers, std::size_t i);
    void Gathered(const std::vector<CurrentPoker>& pokers, const std::vector<Poker*>& flip_pokers);
    void Landed();

    PokerTable* table_ = nullptr;
    // Positions of the cards the running use turns face up.
    std::vector<int> turning_;
};
