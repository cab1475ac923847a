// The move rules: which cards may be picked up, which column a tapped run
// goes to, and what a move changes.
#include "BoardFixture.h"

#include "table/GameConfig.h"

namespace {

using spider::test::BoardFixture;

// Adds short readings of the pick-up flags and of the undo list, so that a whole pile or move can
// be checked in one comparison.
class RulesMoveTest : public BoardFixture {
protected:
    // 1 for each card of the pile that may be picked up, from the base up.
    std::string Selectable(int pile) const {
        // The string has one character per card in pile order: "011" means the base card is fixed
        // and the two above it can be picked up.
        std::string out;
        for (const Poker* c : Chain(pile)) out += c->is_can_select ? '1' : '0';
        return out;
    }
    int Records() { return static_cast<int>(Record().recordStep->size()); }
};

// A card can be picked up when everything from it to the end of the pile is one run, falling by
// one rank in one suit. In "Kd Qd Jc 10d" the Jc breaks the suit, so only the 10d counts; Kd and
// Qd match each other but are blocked by what lies on them. "9s 7s" fails on rank alone.
TEST_F(RulesMoveTest, RunsFollowTheSuitRuleOfTheGameType) {
    struct Case {
        GameType type;
        const char* column;
        const char* selectable;
    };
    const Case cases[] = {
        {GameType::Hard, "#3d 9s 8s 7s", "0111"},
        {GameType::Hard, "9s 8h 7h", "011"},
        {GameType::Hard, "Kd Qd Jc 10d", "0001"},
        {GameType::Normal, "9s 8h 7h", "011"},
        {GameType::Normal, "9h 8h 7h", "111"},
        {GameType::Simple, "9s 8s 7s", "111"},
        {GameType::Simple, "9s 7s", "01"},
        {GameType::Simple, "#9s 8s", "01"},
        {GameType::Simple, "#9s", "1"},
    };
    for (const Case& c : cases) {
        Board(c.type, std::string("13: ") + c.column);
        EXPECT_EQ(Selectable(13), c.selectable) << int(c.type) << " " << c.column;
    }
    // The 9s is face-up but carries a heart, so its Mask is on, while the 8h heads a run and stays
    // clear.
    Board(GameType::Hard, "13: 9s 8h 7h");
    EXPECT_TRUE(Card(13, 0)->transform()->FindChild("Mask")->gameObject()->activeSelf()) << "a face-up card it cannot pick is dimmed";
    EXPECT_FALSE(Card(13, 1)->transform()->FindChild("Mask")->gameObject()->activeSelf());
}

// The tapped card is the last card of column 13.
TEST_F(RulesMoveTest, PreferredColumnPerGameType) {
    struct Case {
        GameType type;
        const char* board;
        int expected;
        const char* why;
    };
    // The candidates are ranked by own suit, then by the length of the run they end in, then by
    // the lower column index. With a 7h, a lone 8h beats 10s 9s 8s; with no heart on offer, 9c 8c
    // beats a single 8s.
    const Case cases[] = {
        {GameType::Simple, "13: 7s | 14: 8s | 15: 9s 8s", 15, "the longer run"},
        {GameType::Simple, "13: 7s | 14: #Ks 8s | 15: 8s", 14, "equal runs: the lower column"},
        {GameType::Simple, "13: 7s | 14: 10s 9s 8s | 15: 9s 8s", 14, "the longer run, first"},
        {GameType::Hard, "13: 7h | 14: 10s 9s 8s | 15: 8h", 15, "own suit over a longer run"},
        {GameType::Hard, "13: 7h | 14: 8h | 15: 10s 9s 8s", 14, "own suit first, others no longer count"},
        {GameType::Hard, "13: 7h | 14: 8h | 15: 9h 8h", 15, "among its own suit the longer run"},
        {GameType::Hard, "13: 7h | 15: 8h | 16: 8h", 15, "own suit, equal runs: the lower column"},
        {GameType::Hard, "13: 7h | 14: 8s | 15: 9c 8c", 15, "other suits only: the longer run"},
        {GameType::Normal, "13: 7h | 14: 10s 9s 8s | 15: 8h", 15, "two suits: own suit first too"},
        {GameType::Hard, "13: 7h | 14: 9s", -1, "no column ends one higher"},
        {GameType::Hard, "13: 7h | 14: #8h", -1, "the only candidate has no movable card"},
        {GameType::Hard, "13: Ks | 14: Ah", -1, "a King has no column above it"},
    };
    for (const Case& c : cases) {
        Board(c.type, c.board);
        // Empty columns are not candidates here: "13: 7h | 14: 9s" leaves eight of them and still
        // gives -1. The tap falls back on them only after this search, as the next test shows.
        EXPECT_EQ(table->GetPriorityStack(Last(13)), c.expected) << c.board << ": " << c.why;
    }
}

// The tapped card is the first face-up card of column 13 (with its run).
TEST_F(RulesMoveTest, TapTargetAndWhatMoves) {
    struct Case {
        GameType type;
        const char* board;
        int depth;
        int target;  // -1: nothing moves
        const char* targetAfter;
        const char* why;
    };
    // The order is the preferred column, then the first empty column, then nothing. The refused
    // row has to fill all ten columns without an 8, since a single empty one would take the 7h. In
    // the row with only a 5s, the column it leaves is not its own target.
    const Case cases[] = {
        {GameType::Hard, "13: 7h | 14: 8s", 0, 14, "8s 7h", "the preferred column of another suit"},
        {GameType::Hard, "13: Qs | 14: 5h", 0, 15, "Qs", "no King: the first empty column"},
        {GameType::Hard, "13: #Kd 5s | 14: 7h | 15: 9c", 1, 16, "5s", "any card fills an empty column"},
        {GameType::Hard, "13: #2d 9s 8s 7s | 14: 10h", 1, 14, "10h 9s 8s 7s", "a run moves whole"},
        {GameType::Simple, "13: 5s", 0, 14, "5s", "a card on its base still moves to another empty column"},
        {GameType::Hard,
         "13: 7h | 14: 5s | 15: 5s | 16: 5h | 17: 5h | 18: 5c | 19: 5c | 20: 5d | 21: 5d | 22: 9s", 0, -1, "",
         "no column takes it"},
    };
    for (const Case& c : cases) {
        Board(c.type, c.board);
        moves.clear();
        const std::string before = Text(13);
        Poker* tapped = Card(13, c.depth);
        const bool moved = Tap(tapped);
        EXPECT_EQ(moved, c.target != -1) << c.why;
        // A refused tap leaves the score, the step count and the undo list alone. The loop goes on
        // to the next row here because -1 is no pile index for the checks below.
        if (c.target == -1) {
            EXPECT_EQ(Text(13), before);
            EXPECT_EQ(Record().score, 500) << "a refused tap costs nothing";
            EXPECT_EQ(Record().gameStepNumber, 0);
            EXPECT_EQ(Records(), 0);
            continue;
        }
        EXPECT_EQ(tapped->current_Stack_index_i, c.target) << c.why;
        EXPECT_EQ(Text(c.target), c.targetAfter) << c.why;
        // A game starts at 500 and a tap that moves something costs one point, however many cards
        // travel with it.
        EXPECT_EQ(Record().score, 499) << c.why;
        EXPECT_EQ(Record().gameStepNumber, 1) << c.why;
        EXPECT_EQ(Records(), 1) << c.why;
    }
}

// Follows one move in two halves. Auto_Find_Poker_Stack changes the links, turns the uncovered
// card and writes the record at once; LandPokerMove later hangs the run under its target. Tap() is
// left out so that the state between the two can be seen.
TEST_F(RulesMoveTest, AMoveTurnsUpTheCardItLeavesAndRecordsIt) {
    Board(GameType::Hard, "13: #Kd #2d 9s 8s | 14: 10h");
    Poker* nine = Card(13, 2);
    Poker* two = Card(13, 1);
    ASSERT_TRUE(table->Auto_Find_Poker_Stack(nine));
    ASSERT_EQ(moves.size(), 1u);
    const PokerMove& move = moves.back();
    EXPECT_TRUE(two->is_face) << "turned up when the run starts to fly";
    EXPECT_TRUE(two->is_can_select);
    EXPECT_EQ(move.flipped, two->index_list);
    // This is the face before the move: the 2d is already up by now, yet the value stays false so
    // that an undo can turn it down again. The undo record below keeps the same old value.
    EXPECT_FALSE(move.oldParentIsFace);
    EXPECT_EQ(move.oldPile, 13);
    EXPECT_EQ(move.targetPile, 14);
    EXPECT_EQ(move.target, Card(14, 0)->index_list);
    EXPECT_FLOAT_EQ(move.offset.y, GameConfig::Move_Region_Vertical_Offset);
    EXPECT_EQ(nine->transform()->parent(), table->poker_parent.get()) << "the run flies in the card layer";
    // While the run is in flight its views hang in the card layer and not under the cards they are
    // linked to, so this check passes true; after landing the plain call must hold as well.
    EXPECT_EQ(table->CheckLinks(true), "");
    EXPECT_EQ(Text(13), "#Kd 2d");
    EXPECT_EQ(Text(14), "10h 9s 8s") << "links are final before the flight";

    const RecordStep& step = Record().recordStep->back();
    // The record names the first card of the run only; the cards on it travel along by their
    // links.
    EXPECT_EQ(step.poker_index, nine->index_list);
    EXPECT_EQ(step.poker_move_old_index, 13);
    EXPECT_FALSE(step.old_parent_is_face);
    EXPECT_FALSE(step.auto_shoupai);
    EXPECT_FALSE(step.magic);
    EXPECT_EQ(Record().gameStepNumber, 1);
    EXPECT_EQ(Record().score, 500) << "the tap, not the move, takes the point";

    table->LandPokerMove(move);
    EXPECT_EQ(table->CheckLinks(), "");
    EXPECT_EQ(nine->transform()->localPosition().y, GameConfig::Move_Region_Vertical_Offset);
}

// The landing offset is taken from the target: -56 on a face-up card, -23 on a face-down one and 0
// on an empty base.
TEST_F(RulesMoveTest, LandingPlaceByTarget) {
    struct Case {
        const char* board;
        int targetPile;
        float y;
    };
    const Case cases[] = {
        {"13: 5s | 14: 6h", 14, GameConfig::Move_Region_Vertical_Offset},
        {"13: 5s | 14: #6h", 14, GameConfig::Move_Region_Vertical_Beimian_Offset},
        {"13: 5s", 15, 0.0f},
    };
    for (const Case& c : cases) {
        Board(GameType::Hard, c.board);
        moves.clear();
        Poker* five = Card(13, 0);
        ::Card* target = table->GetLast_Child_Obj(table->StackAt(c.targetPile));
        // Poker_Move does not ask whether the move is legal, which lets an undo put a card back on
        // a face-down one. The last argument, true, marks such a move and keeps it out of the undo
        // list and the step count.
        table->Poker_Move(five, target, true);
        ASSERT_EQ(moves.size(), 1u);
        EXPECT_FLOAT_EQ(moves.back().offset.y, c.y) << c.board;
        table->LandPokerMove(moves.back());
        EXPECT_FLOAT_EQ(five->transform()->localPosition().y, c.y) << c.board;
        EXPECT_EQ(table->CheckLinks(), "") << c.board;
        EXPECT_EQ(Records(), 0) << "an undo's move is not recorded";
        EXPECT_EQ(Record().gameStepNumber, 0);
    }
}

TEST_F(RulesMoveTest, TheDropActionRunsBeforeTheRelink) {
    Board(GameType::Hard, "13: 9h 5s | 14: 6h");
    Poker* five = Card(13, 1);
    Poker* nine = Card(13, 0);
    // A drag hangs the card under the card layer; the drop lets its old card go.
    five->transform()->SetParent(table->poker_parent.get(), true);
    // No card has index -1, so the check on seen also fails if the action never runs.
    int seen = -1;
    ASSERT_TRUE(table->JudgePokerCanMoveIndex(five, 14, true, [&] {
        // At this point the 5s must still name the 9h as its parent; after the relink it would
        // name the 6h and the old card could not be found from it.
        seen = five->parent_index;
        // Cards are numbered 0 to 103, so 104 means no child. Were the old link kept, both the 9h
        // and the 6h would claim the 5s.
        nine->child_index = 104;
    }));
    EXPECT_EQ(seen, nine->index_list);
    table->LandPokerMove(moves.back());
    EXPECT_EQ(table->CheckLinks(), "");
    EXPECT_EQ(Text(13), "9h");
    EXPECT_EQ(Text(14), "6h 5s");
}

// With false as third argument the call only answers and moves nothing. The 6d on pile 8 has the
// right rank but lies in the stock, pile 0 is a foundation, 13 is the card's own column and the 7h
// is one rank too high.
TEST_F(RulesMoveTest, LegalTargetsWithoutMoving) {
    Board(GameType::Hard, "13: 9h 5s | 14: 6h | 15: 6s | 16: 7h | 0: Ks | 8: 6d");
    Poker* five = Card(13, 1);
    for (int pile : {0, 8, 13, 16}) EXPECT_FALSE(table->JudgePokerCanMoveIndex(five, pile, false)) << pile;
    for (int pile : {14, 15, 17}) EXPECT_TRUE(table->JudgePokerCanMoveIndex(five, pile, false)) << pile;
    EXPECT_TRUE(moves.empty());
    EXPECT_FALSE(table->JudgePokerSameSuitCanMoveIndex(five, 14)) << "hearts on a spade";
    EXPECT_FALSE(table->JudgePokerSameSuitCanMoveIndex(five, 17)) << "an empty column is no same-suit move";
    // Unlike the question above, a successful same-suit call also makes the move, as the next
    // check shows. It has to come last, after the check that moves is empty.
    EXPECT_TRUE(table->JudgePokerSameSuitCanMoveIndex(five, 15));
    EXPECT_EQ(Text(15), "6s 5s");
}

TEST_F(RulesMoveTest, AMoveThatCompletesARunCollectsIt) {
    Board(GameType::Hard, "13: #4h Ks Qs Js 10s 9s 8s 7s 6s 5s 4s 3s 2s | 14: #9d As");
    ASSERT_TRUE(Tap(Card(14, 1)));
    // The run is laid down in reverse, with the ace on the base and the king on top.
    EXPECT_EQ(Text(0), "As 2s 3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks");
    EXPECT_EQ(Text(13), "4h");
    EXPECT_EQ(Text(14), "9d");
    // The tap costs 1 and the collected run earns 100, giving 599.
    EXPECT_EQ(Record().score, 500 - 1 + 100);
    EXPECT_EQ(Record().gameStepNumber, 1);
    // One step for the player makes two records, the move and then the collection, so an undo has
    // to handle both.
    ASSERT_EQ(Records(), 2);
    EXPECT_TRUE(Record().recordStep->back().auto_shoupai);
}

}  // namespace
