#pragma once

// One instant of a completed run's flight to its foundation (ShouPokerTimeline).
// The table model does its part (PokerTable::ApplyShouPokerCue) and the
// scene its own.
struct ShouPokerCue {
    enum class Kind {
        CardFlight,   // scene: the card flies to the foundation base, for `duration`
        CardLanding,  // model: it lies exactly on the foundation's top card (or base)
        Landing,      // model: the card under the King turns up, selectability; scene: the
                      // after-effect first, then SetAniOrGameing(false), isShou_Poker off,
                      // the next search, "Star.mp3", the win check
    };

    double at = 0;  // seconds from the start of the flight
    Kind kind = Kind::CardFlight;
    int card = -1;  // CardFlight and CardLanding: counted from the Ace (0) to the King
    double duration = 0;
};
