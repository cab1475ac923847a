#pragma once

// One instant of a stock deal's flight (SendPokerTimeline). The table model
// does its part (PokerTable::ApplySendPokerCue) and the scene its own.
struct SendPokerCue {
    enum class Kind {
        Start,        // scene: "Minideal.mp3", SetAniOrGameing(true)
        CardFlight,   // scene: the card to the front of the card layer, then its flight for `duration`
        CardLanding,  // model: the card's view hangs under the card it now lies on
        Landed,       // model: one move counted; scene: SetAniOrGameing(false), the finishing
                      // stage (DealTimeline::DealEffectTwoStage from here), curr_status 0
    };

    double at = 0;  // seconds from the tap
    Kind kind = Kind::Start;
    int column = -1;  // CardFlight and CardLanding: the card dealt to this column, 13 + k
    double duration = 0;
};
