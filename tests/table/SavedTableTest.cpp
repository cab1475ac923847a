/*
 * Checks what happens when stored table data is damaged: a saved card list must be refused, and
 * saved undo records must be trimmed. The list comes from a table that was really dealt, so each
 * case differs from a sound one by a single change. Most list cases go straight to
 * SavedTable::Problem, while one goes through ReadData to see the refusal reach the caller with
 * the table still empty. The record trimming needs no table and runs on plain vectors.
 */
#include "TableFixture.h"

#include "table/SavedTable.h"

#include <functional>

namespace {

using spider::test::TableFixture;

class SavedTableTest : public TableFixture {
protected:
    // The saved list of a freshly dealt four-suit table.
    std::vector<PokerIndex> DealtList() {
        DealNew(NewGameType::FourSuit);
        table->Poker_And_Stack_List_Save();
        return *Record().poker_index_list;
    }
    // Positions of the cards of a pile from its base up.
    std::vector<int> PositionsOf(int pile) {
        // index_list is the card's place in the saved list, not its identity, so these numbers can
        // index that list directly.
        std::vector<int> out;
        for (const Poker* c : Chain(pile)) out.push_back(c->index_list);
        return out;
    }
};

TEST_F(SavedTableTest, RefusesEachKindOfUnsoundTable) {
    const std::vector<PokerIndex> sound = DealtList();
    ASSERT_EQ(SavedTable::Problem(sound), "");
    const std::vector<int> column = PositionsOf(13);  // six cards
    const std::vector<int> other = PositionsOf(14);
    const int first = column.front(), second = column[1], last = column.back();
    // The saved list holds 104 cards followed by 23 pile bases, 127 entries in all, so the base of
    // pile 13 sits at 104 + 13 = 117. A link of 104 means no card.
    const int pileEntry = 104 + 13;

    struct Case {
        const char* what;
        std::function<void(std::vector<PokerIndex>&)> spoil;
        const char* says;
    };
    // Some changes break several rules at once, and the expected text pins which one is reported.
    // Pointing pile 14 at the first card of pile 13 also strands pile 14's own cards, yet the
    // answer must be that a card is reached twice. Cutting the link at column[4] strands just the
    // sixth card, column[5].
    const Case cases[] = {
        {"one entry short", [](auto& l) { l.pop_back(); }, "126 entries"},
        {"one entry more", [](auto& l) { l.push_back({}); }, "128 entries"},
        {"no entries", [](auto& l) { l.clear(); }, "0 entries"},
        {"identity below 0", [](auto& l) { l[5].poker_index = -1; }, "outside 0..103"},
        {"identity 104", [](auto& l) { l[5].poker_index = 104; }, "outside 0..103"},
        {"identity twice", [](auto& l) { l[6].poker_index = l[5].poker_index; }, "held twice"},
        {"pile 23", [&](auto& l) { l[first].poker_current_index = 23; }, "outside 0..22"},
        {"pile below 0", [&](auto& l) { l[first].poker_current_index = -1; }, "outside 0..22"},
        {"child link 105", [&](auto& l) { l[last].poker_child_index = 105; }, "outside 0..104"},
        {"parent link below 0", [&](auto& l) { l[second].poker_parent_index = -1; }, "outside 0..104"},
        {"pile's first card 200", [&](auto& l) { l[pileEntry].poker_child_index = 200; }, "outside 0..104"},
        {"a cycle back to the first card", [&](auto& l) { l[last].poker_child_index = first; }, "reached twice"},
        {"a card on itself", [&](auto& l) { l[first].poker_child_index = first; }, "reached twice"},
        {"a card on two piles", [&](auto& l) { l[104 + 14].poker_child_index = first; }, "reached twice"},
        {"a parent link to another card", [&](auto& l) { l[second].poker_parent_index = other.front(); }, "as the card below"},
        {"the first card naming a parent", [&](auto& l) { l[first].poker_parent_index = other.front(); }, "as the card below"},
        {"a card naming another pile", [&](auto& l) { l[second].poker_current_index = 14; }, "names pile 14"},
        {"a chain cut short", [&](auto& l) { l[column[4]].poker_child_index = 104; }, "lies on no pile"},
        {"an empty pile that was not", [&](auto& l) { l[pileEntry].poker_child_index = 104; }, "lies on no pile"},
    };
    for (const Case& c : cases) {
        // Each case spoils its own copy, so no damage carries over into the next.
        std::vector<PokerIndex> list = sound;
        c.spoil(list);
        const std::string problem = SavedTable::Problem(list);
        EXPECT_NE(problem.find(c.says), std::string::npos) << c.what << ": " << problem;
    }
}

TEST_F(SavedTableTest, AnUnsoundTableIsNotReadAndTheTableStaysEmpty) {
    std::vector<PokerIndex> list = DealtList();
    // Card 20 becomes its own child, a cycle of one; the message must name that card.
    list[20].poker_child_index = 20;
    NewTable();
    Record().poker_index_list = list;
    const auto read = table->ReadData();
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().code, engine::ErrorCode::Invalid);
    EXPECT_NE(read.error().message.find("card 20"), std::string::npos) << read.error().message;
    EXPECT_TRUE(table->poker_list.empty());
    for (int p = 0; p < PokerTable::kPiles; ++p) EXPECT_EQ(table->StackAt(p)->child_index, 104);
    // A table of none at all (a fresh record) is refused the same way.
    Record().poker_index_list.reset();
    EXPECT_FALSE(table->ReadData());
}

TEST(SavedTableSteps, DropsRecordsThatDoNotFitAndEverythingOlder) {
    auto step = [](int card, int pile, bool magic = false) {
        RecordStep s;
        s.poker_index = card;
        s.poker_move_old_index = pile;
        s.magic = magic;
        return s;
    };
    struct Case {
        const char* what;
        std::vector<RecordStep> steps;
        std::vector<int> kept;  // poker_index of the records kept, oldest first
    };
    // A record fits when its card is in 0..103 and its old pile in 0..23, or when it is a wand
    // step, which may carry -1. With old piles 14, 24, 16 the middle record fails, so it goes
    // together with the older one: card 5 is kept and 2 records are dropped.
    const Case cases[] = {
        {"all fit: a move, a deal, a wand step", {step(3, 14), step(90, 23), step(51, -1, true)}, {3, 90, 51}},
        {"the newest card is out of range", {step(3, 14), step(104, 14)}, {}},
        {"an old card below 0", {step(-1, 14), step(4, 15), step(5, 16)}, {4, 5}},
        {"a pile past the stock", {step(3, 14), step(4, 24), step(5, 16)}, {5}},
        {"no pile, but no wand step", {step(3, 14), step(4, -1), step(5, 16)}, {5}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) {
        std::vector<RecordStep> steps = c.steps;
        const std::size_t dropped = SavedTable::FitRecordSteps(steps);
        std::vector<int> kept;
        for (const RecordStep& s : steps) kept.push_back(s.poker_index);
        EXPECT_EQ(kept, c.kept) << c.what;
        EXPECT_EQ(dropped, c.steps.size() - c.kept.size()) << c.what;
    }
}

}  // namespace
