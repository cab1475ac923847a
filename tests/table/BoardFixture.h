#pragma once
#include "TableFixture.h"

#include "table/GameType.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace spider::test {

// A table laid out from text (LayOutBoard in support/TableBoard.h).
class BoardFixture : public TableFixture {
protected:
    BoardFixture();

    void Board(GameType type, std::string_view text);
    // The pile as the text above writes it.
    std::string Text(int pile) const;
    Poker* Card(int pile, int depth) const;
    Poker* Last(int pile) const;

    // What the scene does around the model, without the animation:
    // a tap on a column card (the move and its landing, -1, selectability,
    // Gaming, then every run it completes), a tap on the stock (the deal, its
    // flight and finishing stage, then the runs it completes), and the
    // collection of every completed run. Each checks the links on the way.
    bool Tap(Poker* card);
    std::optional<SendPokerDeal> TapStock(Poker* card);
    int CollectAll();
    void Fly(const ShouPokerFlight& flight);

    std::vector<PokerMove> moves;  // every move the table announced
};

}  // namespace spider::test
