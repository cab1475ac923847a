/*
 * Puts a table into a mid-game state, saves it, restarts and checks that the restored table can be
 * played on. The fixture's helpers change links, faces and undo records through the data store,
 * without asking the move rules, so that odd states can be built as well. The tests save first,
 * then call Restart and then ReadData, which builds the table again from the saved record.
 * Whatever is to be compared has to be copied before the restart. The saved list has 127 entries:
 * 104 cards followed by 23 piles.
 */
#include "TableFixture.h"

#include "table/GameConfig.h"
#include "table/SavedTable.h"

#include "engine/scene/GameObject.h"

namespace {

class SaveRestoreTest : public spider::test::TableFixture {
protected:
    // Gives null for an empty pile, where LastOrBase gives the pile's base; the helpers below use
    // Last only on piles that still hold a card.
    Poker* Last(int pile) { return Chain(pile).empty() ? nullptr : Chain(pile).back(); }
    Card* LastOrBase(int pile) { return table->GetLast_Child_Obj(table->StackAt(pile)); }

    // A move as the table makes it: the card under the moved one turns up,
    // the links change, the undo record is written and the view placed.
    void Move(int from, int to) {
        // The pile must not be empty, since the card is used without a check. Whether it fits on
        // the target is not checked either.
        Poker* card = Last(from);
        Poker* under = table->PokerAt(card->parent_index);
        // Read before the flip below, which would make it true in every case. A card lying on its
        // base has nothing under it and counts as face-up.
        const bool underWasFace = !under || under->is_face;
        if (under) under->FlipPoker(false);
        table->dataStore.SetPokerAndParentData(card, LastOrBase(to), -1);
        table->dataStore.SetObject_AllChild_StackIndex(card, to);
        table->dataStore.RecordCurrentStep(card, from, underWasFace, false, false);
        // Comes last because the view is placed by the links set above.
        table->SetPokerParentAndPosition(card);
    }
    // A stock deal: the top card of the pile goes onto each column in turn.
    void DealRow(int stock) {
        // Recorded before the loop, while the top card is still in the stock; 23 is past the last
        // column and stands for a deal.
        table->dataStore.RecordCurrentStep(Last(stock), 23, false, false, false);
        for (int column = 13; column < 23; ++column) {
            // Looked up again on each pass, since the card before it has left the pile; the stock
            // needs ten cards for the ten columns.
            Poker* card = Last(stock);
            table->dataStore.SetPokerAndParentData(card, LastOrBase(column), Card::kNone);
            card->is_face = true;
            table->SetPokerParentAndPosition(card);
        }
    }
    // The last `count` cards of a column go to a foundation, reversed; the
    // card they uncover turns up when `turnUp` (on landing).
    void Collect(int column, int count, int foundation, bool turnUp) {
        // Copied before the links are reversed, after which the column can no longer be walked.
        // The count must be from 1 up to the column's length.
        const std::vector<Poker*> cards = Chain(column);
        Poker* head = cards[cards.size() - count];
        Poker* top = cards.back();
        // Found through the head's parent link, so it must be read before the reversal changes
        // that link. It is either the column's base or a card.
        Card* below = head->parent_index == Card::kNone ? static_cast<Card*>(table->StackAt(column))
                                                        : table->PokerAt(head->parent_index);
        table->dataStore.RecordCurrentStep(head, column, true, true, false);
        table->dataStore.InvertedOrderPoker(head, foundation);
        // The reversal handles the run itself; these two lines mend its ends. What lay under the
        // run loses its child, and the former top card becomes the foundation's first.
        below->child_index = Card::kNone;
        table->StackAt(foundation)->child_index = top->index_list;
        table->SetObject_AllChild_Parent_AndPosition(top);
        // The cast holds only for a card, so the column's base is excluded first.
        if (turnUp && below != table->StackAt(column)) static_cast<Poker*>(below)->FlipPoker(false);
    }
    // A table in play: a move, a stock deal, a run collected.
    void PlaySome(bool finishCollection = true) {
        // Move and DealRow together leave three kinds of record with the collection. Column 17
        // gives up two cards, the one just dealt and the face-up one below it, which uncovers a
        // face-down card; no real run of thirteen is needed.
        DealNew(NewGameType::TwoSuit);
        Move(13, 14);
        DealRow(12);
        Collect(17, 2, 0, finishCollection);
        GameConfig::SetGameState(GameState::Gaming);
        Record().score = 497;
        Record().gameStepNumber = 2;
    }
    // Writes each record as card/pile/flags, so a deal ends in "/23/000". Comparing the texts
    // covers the order and every listed field, and a failure shows both lists.
    std::string StepsText() {
        std::string out;
        for (const RecordStep& s : *Record().recordStep)
            out += std::to_string(s.poker_index) + "/" + std::to_string(s.poker_move_old_index) + "/" +
                   std::to_string(s.old_parent_is_face) + std::to_string(s.auto_shoupai) + std::to_string(s.magic) + " ";
        return out;
    }
};

TEST_F(SaveRestoreTest, AMidGameTableComesBackExactlyAfterARestart) {
    PlaySome();
    ASSERT_EQ(table->CheckLinks(), "");
    // These are copies, taken before Restart, so they still show the old table when the new one is
    // compared with them.
    const auto cards = Cards();
    const auto piles = Piles();
    const std::string steps = StepsText();
    ASSERT_EQ(Record().recordStep->size(), 3u);

    table->Poker_Save();
    Restart();
    // The record is back before ReadData runs; ReadData then turns it into cards and links.
    ASSERT_EQ(Record().poker_index_list->size(), 127u);
    ASSERT_TRUE(table->ReadData());

    EXPECT_EQ(table->CheckLinks(), "");
    EXPECT_EQ(Cards(), cards);
    EXPECT_EQ(Piles(), piles);
    EXPECT_EQ(StepsText(), steps);
    EXPECT_EQ(Record().gameType, GameType::Normal);
    EXPECT_EQ(Record().gameState, GameState::Gaming);
    EXPECT_EQ(Record().score, 497);
    for (int k = 0; k < PokerTable::kCards; ++k) {
        const Poker* card = table->PokerAt(k);
        EXPECT_EQ(card->index_list, k);
        // The suit follows from the card's index and the game type, so the game type has to be
        // restored correctly for the suits to match.
        EXPECT_EQ(card->pokerSuit, Poker::SuitOf(card->Index(), GameType::Normal)) << "suits derive again";
        EXPECT_TRUE(card->is_can_select);
    }
}

TEST_F(SaveRestoreTest, RestoredViewsHangByTheirLinksAtTheStandardSteps) {
    PlaySome();
    table->Poker_Save();
    Restart();
    ASSERT_TRUE(table->ReadData());
    for (int k = 0; k < PokerTable::kCards; ++k) {
        const Poker* card = table->PokerAt(k);
        const engine::Vector3 at = card->transform()->localPosition();
        float expected = 0.0f;
        // Only cards in a column that lie on another card are offset: -56 on a face-up one, -23 on
        // a face-down one. Stock, foundation and base cards stay at 0.
        if (card->current_Stack_index_i >= 13 && card->parent_index != Card::kNone)
            expected = table->PokerAt(card->parent_index)->is_face ? -56.0f : -23.0f;
        EXPECT_FLOAT_EQ(at.x, 0.0f) << k;
        EXPECT_FLOAT_EQ(at.y, expected) << k;
    }
}

TEST_F(SaveRestoreTest, PileEntriesHoldOnlyTheirFirstCard) {
    PlaySome();
    table->Poker_And_Stack_List_Save();
    const auto& list = *Record().poker_index_list;
    ASSERT_EQ(list.size(), SavedTable::kEntries);
    for (int p = 0; p < PokerTable::kPiles; ++p) {
        // Pile p is stored after the 104 cards, at 104 + p. Only its first card is kept, as the
        // rest of the pile follows from the cards' own links; 104 as a child means no card.
        const PokerIndex& entry = list[104 + p];
        EXPECT_EQ(entry.poker_child_index, table->StackAt(p)->child_index) << p;
        EXPECT_EQ(entry.poker_index, 0);
        EXPECT_EQ(entry.poker_current_index, 0);
        EXPECT_EQ(entry.poker_parent_index, 0);
        EXPECT_FALSE(entry.is_face);
    }
    EXPECT_EQ(list[104 + 1].poker_child_index, 104) << "an empty foundation";
    EXPECT_NE(list[104 + 0].poker_child_index, 104) << "the collected run";
}

// Closing the window while a collected run flies, or while an undone stock
// deal flies back, or while a card moves (state Animation), still gives a
// table one can play on.
TEST_F(SaveRestoreTest, ASaveTakenMidAnimationRestoresSound) {
    // With false, the card uncovered in column 17 stays face-down, as it does while the run is
    // still flying.
    PlaySome(false);
    ASSERT_FALSE(Last(17)->is_face) << "the card the run uncovered turns up only when the run lands";
    // Stands for a dealt card on its way back to the stock, already linked there but still
    // face-up.
    Chain(8).back()->is_face = true;
    // Set after PlaySome, which ends by setting Gaming. The restore must not bring Animation back,
    // as no flight is left to end it.
    GameConfig::SetGameState(GameState::Animation);
    table->Poker_Save();
    Restart();
    ASSERT_TRUE(table->ReadData());
    EXPECT_EQ(table->CheckLinks(), "");
    // Restoring mends the faces by place: the last card of each column is turned up and the stock
    // is turned down.
    for (int column = 13; column < 23; ++column) EXPECT_TRUE(Last(column)->is_face) << column;
    for (int stock = 8; stock < 13; ++stock)
        for (const Poker* c : Chain(stock)) EXPECT_FALSE(c->is_face) << stock;
    EXPECT_EQ(Record().gameState, GameState::Gaming);
}

TEST_F(SaveRestoreTest, UndoRecordsThatDoNotFitAreDroppedOnRestore) {
    PlaySome();
    RecordStep bad;
    bad.poker_index = 400;
    // The list is now move, bad, deal, collection. Index 400 is no card, so that record and the
    // older move behind it are dropped, leaving two of four; undo works from the newest back and
    // could not get past the bad one.
    Record().recordStep->insert(Record().recordStep->begin() + 1, bad);
    table->Poker_Save();
    Restart();
    ASSERT_TRUE(table->ReadData());
    ASSERT_EQ(Record().recordStep->size(), 2u) << "the deal and the collection, newer than the bad record";
    EXPECT_TRUE(Record().recordStep->back().auto_shoupai);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "2 undo records"));
}

TEST_F(SaveRestoreTest, ReplayAfterARestartDealsTheSameCards) {
    DealNew(NewGameType::FourSuit);
    // Taken before the move, so the saved table differs from the deal and a replay that merely
    // kept the saved piles would fail.
    const auto dealt = Piles();
    Move(13, 14);
    table->Poker_Save();
    Restart();
    ASSERT_TRUE(table->ReadData());
    table->NewGame(NewGameType::RePlay, true);
    Deal();
    EXPECT_EQ(Piles(), dealt);
    EXPECT_EQ(table->CheckLinks(), "");
}

}  // namespace
