#pragma once
#include "table/Card.h"
#include "table/ColumnLayout.h"
#include "table/DealCue.h"
#include "table/GameConfig.h"
#include "table/NewGameType.h"
#include "table/Poker.h"
#include "table/PokerDataStore.h"
#include "table/PokerMove.h"
#include "table/Poker_Stack.h"
#include "table/SendPokerDeal.h"
#include "table/ShouPokerFlight.h"
#include "table/TableLinks.h"

#include "engine/core/Event.h"
#include "engine/core/Result.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

#include <functional>
#include <optional>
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

    // ---- Play: the rules of moves, stock deals, run collection, column
    // layout and the win. Each operation does the model's part at once (links,
    // faces, selectability, record, score, moves) and leaves the animation to
    // the scene: a move is announced on pokerMoved, deals and flights return
    // their cues. Every card that starts to fly hangs under the card layer.
public:
    // The run rule between a card and the card lying on it: one rank lower,
    // and by game type the same suit (four suits), the same colour (two
    // suits) or any suit (one suit).
    static bool JudgeTwoPowerCanConnect(const Poker* parent_poker, const Poker* child_poker);
    // The suit part of the run rule.
    static bool SuitsConnect(PokerSuit a, PokerSuit b, GameType type);
    // A card is selectable when nothing lies on it, or when it is face up and
    // the card on it is selectable and follows the run rule.
    void SetPokerIsCanSelect(Poker* poker);
    // Every column, each from its last card down to its first.
    void Set_Move_Area_PokerIsCanSelect();

    // A column takes a card when its last card is one rank higher, of any
    // suit, or when it is empty; the card's own column, a foundation or a
    // stock pile never. With isMove the move is made (callAction runs just
    // before the relink).
    bool JudgePokerCanMoveIndex(Poker* poker, int stack_index, bool isMove,
                                const std::function<void()>& callAction = {});
    // A non-empty column whose last card is one rank higher and passes the
    // suit part of the run rule; the move is made when it is legal.
    bool JudgePokerSameSuitCanMoveIndex(Poker* poker, int stack_index);
    // The column's cards that are face up and selectable.
    int GetFacePokerCount(int column) const;
    // The preferred column of a tapped card, or -1: among the columns ending
    // one rank higher, the longest movable run; in two- and four-suit games
    // the first column ending in the card's own suit wins over the others
    // and only a longer run of that suit replaces it. Ties keep the lower.
    int GetPriorityStack(const Poker* poker) const;
    // The target of a tap: the preferred column, else the first that takes a
    // same-suit move, else the first that takes the card at all. False when
    // none does (the scene shakes the run).
    bool Auto_Find_Poker_Stack(Poker* poker);
    // Moves the card and the run on it onto target_obj (a card or a pile
    // base): turns up the card it leaves, relinks, hangs the view under the
    // card layer, recomputes selectability and, unless isRevoke, records the
    // move and counts it. Then raises pokerMoved.
    void Poker_Move(Poker* poker, Card* target_obj, bool isRevoke, const std::function<void()>& callAction = {});
    // The moved view hangs under the card it lies on, at its standard place.
    void LandPokerMove(const PokerMove& move);
    engine::Event<const PokerMove&> pokerMoved;
    // A card's or pile base's place in the card layer, where flights aim.
    engine::Vector3 InCardLayer(const Card* card) const;

    // The player record's score (never below 0) and move count; the scene's
    // labels follow tipChanged.
    void SetGameScore(int score);
    void SetGameStep();
    engine::Event<> tipChanged;

    // A deal is allowed when GameData::NoSubDeal is set (true allows dealing
    // onto empty columns), or else when every column holds a card.
    bool CanSendPokers() const;
    // The deal of a tap on the stock: the highest stock pile that holds cards
    // (12 down to 8) is dealt, the deal recorded (old pile 23) and one point
    // taken. None when the stock is empty.
    std::optional<SendPokerDeal> Click_Send_Poker_Area(const Poker* tapped);
    // The pile's top card goes to column 13, the next to 14, and so on: each
    // lies on its column's last card (or base) at once, face up, no child.
    SendPokerDeal Send_Poker_Effect(int pile);
    void ApplySendPokerCue(const SendPokerDeal& deal, const SendPokerCue& cue);

    // The King of a complete King-to-Ace run at the end of the column (each
    // card face up, selectable, one rank apart, of the Ace's suit as the game
    // type compares suits), or null.
    Poker* Find_Can_Shou_Poker(int current_index) const;
    // The first column's completed run: 100 points, its record, and its
    // flight to the first empty foundation. None when no run is complete.
    std::optional<ShouPokerFlight> Auto_Find_Shou_Poker();
    // Where the King's run goes by default: the first foundation with no card
    // (0 when all hold cards) and the card or base its view lies on.
    ShouPokerFlight::Target ShouTargetOf(const Poker* king) const;
    // The run on the King becomes the target foundation's pile (Ace on the
    // base, King on top) and leaves the card it lay on; its views hang under
    // the card layer, each card selectable.
    ShouPokerFlight Auto_Shou_Poker_Effect(Poker* poker, const ShouPokerFlight::Target& target);
    void ApplyShouPokerCue(const ShouPokerFlight& flight, const ShouPokerCue& cue);
    // Every foundation 0..7 holds 13 cards or more.
    bool JudgeGameWin() const;

    // The steps of a column for the play height displayDistance; empty for a
    // pile that is no column or an empty column.
    ColumnLayout LayoutColumn(int current_index, float displayDistance) const;
    // The layout set at once, tweens and all.
    void ApplyColumnLayout(const ColumnLayout& layout);

private:
    static bool IsColumn(int pile) { return pile >= kFirstColumn && pile < kPiles; }
    Card* ColumnEnd(int pile) const;
    void HangInCardLayer(Poker* card);
};
