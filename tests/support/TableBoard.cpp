/*
 * Sets up a card table from a short text and prints piles back in the same notation. ParseBoard
 * yields pile numbers with their cards; LayOutBoard gives each card a deck identity of its own,
 * puts the unnamed ones into a free stock pile and links everything pile by pile; PileText follows
 * those links. Identities and links are made in the same order, because cards are fetched by their
 * position in that list.
 */
#include "support/TableBoard.h"

#include "table/GameConfig.h"

#include "framework/GameData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <sstream>

namespace spider::test {
namespace {

// A card as the text gives it; number 0 means that no rank has been set.
struct Named {
    int number = 0;
    PokerSuit suit = PokerSuit::Spade;
    bool face = true;
};


// The last character is the suit and what precedes it the rank, so a rank may have more than one
// character. A lone "#" is empty once the mark is removed and gives no card.
std::optional<Named> ParseCard(std::string token) {
    Named card;
    if (!token.empty() && token[0] == '#') {
        card.face = false;
        token.erase(0, 1);
    }
    if (token.size() < 2) return std::nullopt;
    const auto suit = kSuits.find(token.back());
    if (suit == std::string_view::npos) return std::nullopt;
    // The position in kSuits becomes the enum value, so the order of the two must agree.
    card.suit = static_cast<PokerSuit>(suit);
    token.pop_back();
    for (int n = 1; n <= 13; ++n)
        if (token == kRanks[n]) card.number = n;
    if (card.number == 0) return std::nullopt;
    return card;
}

// Pile number and its cards, in the text's order.
std::vector<std::pair<int, std::vector<Named>>> ParseBoard(std::string_view text) {
    std::vector<std::pair<int, std::vector<Named>>> piles;
    std::stringstream all{std::string(text)};
    for (std::string part; std::getline(all, part, '|');) {
        const auto colon = part.find(':');
        if (colon == std::string::npos) {
            // Marks the test as failed but goes on, so further mistakes in the text are reported
            // as well.
            ADD_FAILURE() << "no pile number in \"" << part << "\"";
            continue;
        }
        // A pile named without cards still gets an entry, which keeps the spare cards out of it
        // later.
        piles.emplace_back(std::stoi(part.substr(0, colon)), std::vector<Named>{});
        std::stringstream cards{part.substr(colon + 1)};
        for (std::string token; cards >> token;) {
            if (auto card = ParseCard(token)) piles.back().second.push_back(*card);
            else ADD_FAILURE() << "not a card: \"" << token << "\"";
        }
    }
    return piles;
}

}  // namespace

void LayOutBoard(PokerTable& table, GameType type, std::string_view text) {
    GameConfig::SetGameType(type);  // before the identities, which read it
    GameData::Get().RestartData();
    if (table.poker_list.empty()) {
        ASSERT_TRUE(table.Create_Poker());
    }
    auto piles = ParseBoard(text);
    // Several identities can show the same number and suit. Marking each one as used makes a
    // second equal card in the text take the next free identity.
    std::array<bool, PokerTable::kCards> used{};
    std::vector<int> values;
    for (const auto& [pile, cards] : piles)
        for (const Named& card : cards) {
            int v = 0;
            while (v < PokerTable::kCards &&
                   (used[v] || Poker::NumberOf(v) != card.number || Poker::SuitOf(v, type) != card.suit))
                ++v;
            ASSERT_LT(v, PokerTable::kCards) << "no card left for " << kRanks[card.number] << kSuits[int(card.suit)];
            used[v] = true;
            values.push_back(v);
        }
    // Looks for the first stock pile the text does not name, even as an empty one.
    int spare = PokerTable::kFirstStock;
    while (spare < PokerTable::kFirstColumn &&
           std::any_of(piles.begin(), piles.end(), [&](const auto& p) { return p.first == spare; }))
        ++spare;
    std::vector<Named> rest;
    for (int v = 0; v < PokerTable::kCards; ++v)
        if (!used[v]) {
            values.push_back(v);
            // Placeholders: their identities are already in `values`, and the linking below reads
            // only `face`.
            rest.push_back({0, PokerSuit::Spade, false});
        }
    if (!rest.empty()) {
        ASSERT_LT(spare, PokerTable::kFirstColumn) << "every stock pile is named: the text must name all 104 cards";
        piles.emplace_back(spare, rest);
    }
    // `values` follows the cards of `piles` in order, the spare ones last, so `position` below
    // meets each card with its own identity.
    table.SetIdentities(values);
    table.ResetPokerStack();
    int position = 0;
    for (const auto& [pile, cards] : piles) {
        ::Card* below = table.StackAt(pile);
        for (const Named& named : cards) {
            Poker* card = table.PokerAt(position++);
            // `below` starts as the pile's base and then moves up card by card. Each new card's
            // child link is cleared, so the last one ends the pile.
            below->child_index = card->index_list;
            card->parent_index = below->index_list;
            card->child_index = ::Card::kNone;
            card->current_Stack_index_i = pile;
            card->is_face = named.face;
            card->Set_Poker_Texture(named.face);
            // As dealt: stock and foundation cards take taps; columns by the rules below.
            card->Set_Is_Can_Select(true);
            below = card;
        }
    }
    // Both calls come after the linking because they work on the finished piles; the second
    // settles which column cards can be taken.
    table.SetAllPokerParentAndPosition();
    table.Set_Move_Area_PokerIsCanSelect();
    GameConfig::SetGameState(GameState::Gaming);
    ASSERT_EQ(table.CheckLinks(), "");
}

std::string PileText(const PokerTable& table, int pile) {
    std::string out;
    const Poker_Stack* base = table.StackAt(pile);
    // An unknown pile gives an empty text, as an empty one does; otherwise the walk ends at the
    // first depth without a card.
    for (int depth = 0; const Poker* c = base ? table.GetPoker_Child_Obj(base, depth) : nullptr; ++depth) {
        if (!out.empty()) out += ' ';
        if (!c->is_face) out += '#';
        out += kRanks[c->pokerNumber];
        out += kSuits[static_cast<int>(c->pokerSuit)];
    }
    return out;
}

}  // namespace spider::test
