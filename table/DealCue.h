#pragma once

// One instant of the deal animation. The table scene runs each cue at its
// instant (one sequence of callbacks inserted at `at`, linked to the scene):
// the table model does its part (PokerTable::ApplyDealCue) and the scene its
// own (flights, turns, sound, shadows, masks), as noted per kind. A flight
// moves the card in the card layer to its pile base's place, lowered by
// `depth` face-down steps for a column card, over `duration`.
struct DealCue {
    enum class Kind {
        StageOne,        // model: state Send, cards drawn in list order; scene: sound, card shadows
        ColumnLink,      // model: the card joins its column (not selectable)
        ColumnFlight,    // scene: the card flies in the card layer to its column, for `duration`
        ColumnLanding,   // model: the card's view hangs under the card below it
        StageTwo,        // scene: one more animation running (move_Count)
        TopCardUp,       // model: the column's last card is face up and selectable
        TopCardShrink,   // scene: that card narrows to nothing, for `duration`
        TopCardRepaint,  // model: it shows its face; scene: the column's selectability, then it widens
        TopCardGrown,    // scene: the turn is over
        DealFinished,    // scene: stock deal over, collections, column layout, selectability
        Ready,           // model: Send becomes Ready; scene: animation count down, deal mask off
        StageThree,      // scene: the first card's shadow goes transparent
        StockLink,       // model: ten cards stack onto a stock pile, carried by the first
        StockFlight,     // scene: the stack flies to the stock pile, for `duration`
        StockLanding,    // model: the stack's first card hangs under the pile base
    };

    double at = 0;        // seconds from the start of the timeline
    Kind kind = Kind::StageOne;
    int position = -1;    // the card's position in the card list, or the stack's first card
    int pile = -1;        // the pile it goes to
    int depth = 0;        // column cards: how many cards lie under it
    double duration = 0;  // flights and turns
};
