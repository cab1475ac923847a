#pragma once
#include "table/Card.h"
#include "table/RecordStep.h"

#include <optional>
#include <vector>

class PokerTable;

// The model's part of taking back one undo record: links, faces, score,
// moves and the record itself change at once; the table scene animates the
// views from what each operation returns (PlayScene::Revoke).
class PokerUndo {
public:
    // What a record is, decided in this order: a wand use, a collected run,
    // a move (its old pile below 23), a stock deal (old pile 23).
    enum class Kind { Magic, Shou, Move, Send };
    static Kind KindOf(const RecordStep& step);

    // The highest foundation (7 down to 0) that holds a card; 0 when none does.
    static int A_Last_Poker_Stack(const PokerTable& table);
    // The first empty stock pile from 8 up to 12, the one dealt last; 8 when none is empty.
    static int Send_Last_Kongwei(const PokerTable& table);

    // A collected run back on its column, King on the column's last card.
    struct ShouBack {
        int column = 0;
        int foundation = 0;
        std::vector<int> run;         // Ace first, King last
        int onto = Card::kNone;       // the card the King now lies on; kNone: the column's base
        bool ontoFaceUp = true;       // false: that card was turned face down again
    };
    // The run on the highest foundation goes back to the record's column,
    // links reversed; 100 points off and the record removed. None (and the
    // record removed) when that foundation holds no run.
    static std::optional<ShouBack> RevokeShou(PokerTable& table, const RecordStep& step);

    // A move taken back: the card the run goes back onto turns face down when
    // the record says it was, and the run moves there (Poker_Move, as an undo:
    // no record, no count of its own); one move counted, 1 point off, the
    // record removed. The card turned face down, or kNone.
    static int RevokeMove(PokerTable& table, const RecordStep& step);

    // A stock deal taken back: the last card of each column, column 22's
    // first, goes face down onto the stock pile dealt last (column 13's on
    // top), as the deal had them; one move counted, 1 point off, the record
    // removed.
    struct SendBack {
        int pile = 0;
        std::vector<int> cards;    // column 22's card first
        std::vector<int> columns;  // the column each came from
    };
    static SendBack RevokeSend(PokerTable& table);

private:
    static void DropLastRecord();
};
