#pragma once
#include "table/Card.h"
#include "table/DealCue.h"
#include "table/GameConfig.h"
#include "table/NewGameType.h"
#include "table/Poker.h"
#include "table/PokerDataStore.h"
#include "table/Poker_Stack.h"
#include "table/TableLinks.h"

#include "engine/core/Result.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

#include <string>
#include <vector>

class GameData;

// The table's cards and piles with the operations on their links and views,
// free of the table scene: the scene binds the 23 pile bases and the card
// layer from its template, holds one PokerTable for the whole run and calls
// these operations, doing around them what is its own (animations, sound,
// shadows, masks, labels).
//
// Piles: 0..7 foundations, 8..12 stock, 13..22 columns (column k is 13 + k).
// Card views come from the view pool by name ("V_Poker_" + n).
class PokerTable {
public:
    static constexpr int kCards = TableLinks::kCards;
    static constexpr int kPiles = TableLinks::kPiles;
    static constexpr int kFirstStock = 8;
    static constexpr int kFirstColumn = 13;

    PokerTable() = default;
    PokerTable(const PokerTable&) = delete;
    PokerTable& operator=(const PokerTable&) = delete;

    // The card views in table order: a card's position is its index_list.
    std::vector<engine::Handle<Poker>> poker_list;
    // The pile bases in pile order, from the table template.
    std::vector<engine::Handle<Poker_Stack>> poker_stack_list;
    // The card layer: parent of every card in flight or being placed.
    engine::Handle<engine::Transform> poker_parent;
    // The face-down step of a column.
    float moveBack_Region = GameConfig::Move_Region_Vertical_Beimian_Offset;
    PokerDataStore dataStore;

    // Null when out of range or gone.
    Poker* PokerAt(int position) const;
    Poker_Stack* StackAt(int pile) const;

    // Walks up from a base or a card along the child links.
    int GetPoker_Child_Count(const Card* card) const;
    // The card at depth index above it (0: the card lying directly on it).
    Poker* GetPoker_Child_Obj(const Card* card, int index) const;
    // The last card of the chain, or the card itself when nothing lies on it.
    Card* GetLast_Child_Obj(Card* card) const;

    // The links as the cards and bases hold them now.
    TableLinks Links() const;
    // "" when the table is sound: 104 live cards whose positions are their
    // places in the list, 23 bases numbered in order, links that make every
    // pile a chain holding each card once (TableLinks::Problem), and a view
    // tree that mirrors the chains (a card hangs under the card below it, or
    // its pile base). With cardsInFlight a card may also hang under the card
    // layer, as it does while it moves. Otherwise what is wrong.
    std::string CheckLinks(bool cardsInFlight = false) const;

    // Hangs the card under the view its links name, at its standard place.
    void SetPokerParentAndPosition(Poker* poker);
    // The same for the card and every card reached from it by child links.
    void SetObject_AllChild_Parent_AndPosition(Poker* poker);

    // Saving and restoring (the player record's saved table).
    void Poker_And_Stack_List_Save();
    // The list save, then the player record written to stored settings; the
    // scene's own Poker_Save then writes the older theme record.
    void Poker_Save();
    // Rebuilds the table from the saved one into an empty card list; fails,
    // changing nothing, when the saved table does not pass SavedTable's
    // check, and fails when the card views are missing. Drops undo records that do not fit, and settles what a save
    // taken during an animation left half done (SettleRestoredTable).
    engine::Result<> ReadData();
    void Read_Poker_Stack_List_Data();
    engine::Result<> Read_Poker_List_Data();
    void SetAllPokerParentAndPosition();
    // Column tops face up, stock cards face down, Animation becomes Gaming.
    void SettleRestoredTable();

    // Deck building.
    // Takes the 104 views into an empty card list, identities n mod 52, face
    // down, then shuffles.
    engine::Result<> Create_Poker();
    // Identity p for position p under the current game type, then a random order.
    void ShufflePoker();
    // One suit's easy order: one pack and two cards of the other in the
    // columns, the rest of the other pack in the stock.
    void EasyPokerOrder();
    // The card at position j takes identity values[j], face down (104 values).
    void SetIdentities(const std::vector<int>& values);
    void ResetPokerStack();
    void ResetPokerState();
    void Set_Poker_Init_Position();

    // The table's part of a new game request: the ad counter, the easy-order
    // roll, the record reset, the game type and the order of the cards (shuffled,
    // stored for a new player's first one-suit games, easy, or the same
    // again), and the cards gathered face down for the deal. The scene runs
    // the deal (DealTimeline::NewGame) from here. True when a new player's
    // stored first deal was taken (that path shows no deal mask).
    bool NewGame(NewGameType type, bool Pass);
    // A new game's easy-order roll; counts the game left after 10 moves or more.
    static bool RollEasyGame(GameData& data, bool Pass);
    // The roll's threshold for a count of games left: (n + 0.3)^2.6 + 1.
    static float EasyGameChance(int playerFailedTime);

    // The model's part of one cue of the deal.
    void ApplyDealCue(const DealCue& cue);

private:
    engine::Result<> TakeViews();
    void TurnUpLastCard(int pile);
    // A pile's last card; null when the pile is empty.
    Poker* TopCard(int pile) const;
    void LinkColumnCard(const DealCue& cue);
    void LandColumnCard(const DealCue& cue);
    void LinkStockGroup(int first, int pile);
    void LandStockGroup(int first, int pile);
};
