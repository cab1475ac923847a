/*
 * Checks the links that make up a pile and the check that guards them. A card names its neighbours
 * by position in parent_index and child_index, with 104 for none, and its pile in
 * current_Stack_index_i, while its transform hangs under what it lies on. The data store changes
 * the links and the table then places the views, so CheckLinks fails between the two steps. Each
 * test starts from a finished four-suit deal and breaks or rebuilds links by hand.
 */
#include "TableFixture.h"

#include "engine/scene/GameObject.h"

#include <functional>

namespace {

class LinksTest : public spider::test::TableFixture {
protected:
    void SetUp() override { DealNew(NewGameType::FourSuit); }
};

TEST_F(LinksTest, WalksFollowTheChildLinks) {
    const Poker_Stack* column = table->StackAt(13);
    const auto cards = Chain(13);
    EXPECT_EQ(table->GetPoker_Child_Count(column), 6);
    EXPECT_EQ(table->GetPoker_Child_Count(cards[3]), 2);
    EXPECT_EQ(table->GetPoker_Child_Obj(column, 0), cards[0]);
    // Offsets count from the card after the start: 0 from cards[1] is cards[2], so 2 is cards[4].
    EXPECT_EQ(table->GetPoker_Child_Obj(cards[1], 2), cards[4]);
    EXPECT_EQ(table->GetPoker_Child_Obj(column, 6), nullptr);
    EXPECT_EQ(table->GetPoker_Child_Obj(column, -1), nullptr);
    EXPECT_EQ(table->GetLast_Child_Obj(table->StackAt(13)), cards.back());
    EXPECT_EQ(table->GetLast_Child_Obj(cards.back()), cards.back());
    EXPECT_EQ(table->GetLast_Child_Obj(table->StackAt(0)), table->StackAt(0)) << "an empty pile";
}

TEST_F(LinksTest, WalksEndOnABrokenChain) {
    const auto cards = Chain(13);
    // The top card now points back to the first. The walk has no natural end, so it gives up at
    // 104, the number of cards on the table.
    cards.back()->child_index = cards.front()->index_list;  // a cycle
    EXPECT_EQ(table->GetPoker_Child_Count(table->StackAt(13)), 104);
    EXPECT_NE(table->GetLast_Child_Obj(table->StackAt(13)), nullptr);
    // No position 300 exists, so the walk stops at cards[2] and counts three.
    cards[2]->child_index = 300;  // out of the list
    EXPECT_EQ(table->GetPoker_Child_Count(table->StackAt(13)), 3);
}

// A run moves the way every later move does: relink, then place the views.
TEST_F(LinksTest, RelinkingARunKeepsTheTableSound) {
    Poker* head = Chain(13)[4];  // carries the last card
    Poker* oldBelow = Chain(13)[3];
    Poker* target = Chain(14).back();
    // Relinking takes two calls: this one hangs the head on its new card and frees the old one,
    // the next gives the head and the card on it their pile number 14.
    table->dataStore.SetPokerAndParentData(head, target, -1);
    table->dataStore.SetObject_AllChild_StackIndex(head, 14);
    EXPECT_EQ(oldBelow->child_index, 104) << "the card it hung under lets it go";
    EXPECT_EQ(target->child_index, head->index_list);
    EXPECT_EQ(head->parent_index, target->index_list);
    EXPECT_EQ(head->child_index, Chain(14).back()->index_list) << "its own child stays";
    for (const Poker* c : Chain(14)) EXPECT_EQ(c->current_Stack_index_i, 14);
    EXPECT_NE(table->CheckLinks(), "") << "views not placed yet";
    table->SetObject_AllChild_Parent_AndPosition(head);
    EXPECT_EQ(table->CheckLinks(), "");
    EXPECT_EQ(table->GetPoker_Child_Count(table->StackAt(13)), 4);
    EXPECT_EQ(table->GetPoker_Child_Count(table->StackAt(14)), 8);
}

// A dragged card hangs under the card layer: its old card keeps the link
// unless the caller clears it, as the drop does before relinking.
TEST_F(LinksTest, ACardInFlightIsAllowedOnlyWhenAsked) {
    Poker* top = Chain(15).back();
    top->transform()->SetParent(table->poker_parent.get(), true);
    EXPECT_EQ(table->CheckLinks(true), "");
    EXPECT_NE(table->CheckLinks().find("view"), std::string::npos);
    table->SetPokerParentAndPosition(top);
    EXPECT_EQ(table->CheckLinks(), "");
}

TEST_F(LinksTest, CheckLinksNamesWhatIsWrong) {
    struct Case {
        const char* what;
        std::function<void(PokerTable&)> spoil;
        const char* says;
    };
    // In the last row, position 93 is the second card of column 13 and position 50 the sixth of
    // column 16: the view moves there while the links stay as they were.
    const Case cases[] = {
        {"a card's position", [](PokerTable& t) { t.PokerAt(5)->index_list = 6; }, "names position"},
        {"a base's number", [](PokerTable& t) { t.StackAt(3)->current_Stack_index_i = 4; }, "base is numbered"},
        {"a card gone", [](PokerTable& t) { t.poker_list.pop_back(); }, "holds 103 cards"},
        {"a parent link", [](PokerTable& t) { t.PokerAt(103)->parent_index = 50; }, "as the card below"},
        {"a view under the wrong card",
         [](PokerTable& t) { t.PokerAt(93)->transform()->SetParent(t.PokerAt(50)->transform(), false); }, "view"},
    };
    for (const Case& c : cases) {
        // A new deal for each row, or the damage done by the row before would still be reported.
        NewTable();
        DealNew(NewGameType::FourSuit);
        ASSERT_EQ(table->CheckLinks(), "");
        c.spoil(*table);
        EXPECT_NE(table->CheckLinks().find(c.says), std::string::npos) << c.what << ": " << table->CheckLinks();
    }
}

TEST_F(LinksTest, InvertedOrderReversesAChain) {
    const auto cards = Chain(17);  // five cards
    Poker* head = cards[2];
    // Turns the last three cards round: the old top card becomes the lowest and the head the
    // highest. The lowest gets parent 104, so only the pile number ties the run to pile 0 so far.
    table->dataStore.InvertedOrderPoker(head, 0);
    EXPECT_EQ(cards[2]->child_index, 104);
    EXPECT_EQ(cards[2]->parent_index, cards[3]->index_list);
    EXPECT_EQ(cards[3]->child_index, cards[2]->index_list);
    EXPECT_EQ(cards[3]->parent_index, cards[4]->index_list);
    EXPECT_EQ(cards[4]->child_index, cards[3]->index_list);
    EXPECT_EQ(cards[4]->parent_index, 104);
    for (int i = 2; i < 5; ++i) EXPECT_EQ(cards[i]->current_Stack_index_i, 0);

    Poker* alone = Chain(20).back();
    table->dataStore.InvertedOrderPoker(alone, 5);
    EXPECT_EQ(alone->child_index, 104);
    EXPECT_EQ(alone->parent_index, 104);
    EXPECT_EQ(alone->current_Stack_index_i, 5);
}

TEST_F(LinksTest, RecordCurrentStepAppendsTheUndoRecord) {
    ASSERT_TRUE(Record().recordStep->empty()) << "a new game clears the history";
    Poker* card = Chain(18).back();
    // One flag is set in each of the two calls, auto_shoupai here and magic in the next, so a
    // mix-up of the arguments would show.
    table->dataStore.RecordCurrentStep(card, 18, false, true, false);
    table->dataStore.RecordCurrentStep(card, -1, false, false, true);
    ASSERT_EQ(Record().recordStep->size(), 2u);
    const RecordStep& first = Record().recordStep->front();
    EXPECT_EQ(first.poker_index, card->index_list);
    EXPECT_EQ(first.poker_move_old_index, 18);
    EXPECT_FALSE(first.old_parent_is_face);
    EXPECT_TRUE(first.auto_shoupai);
    EXPECT_FALSE(first.magic);
    EXPECT_TRUE(Record().recordStep->back().magic);
}

}  // namespace
