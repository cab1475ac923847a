/*
 * Lays out a stock deal as overlapping card flights between one start cue and one closing cue,
 * sorted by time.
 */
#include "table/SendPokerTimeline.h"

#include <algorithm>

using Kind = SendPokerCue::Kind;

std::vector<SendPokerCue> SendPokerTimeline::Send_Poker_Effect(int cards) {
    std::vector<SendPokerCue> cues{{0.0, Kind::Start}};
    double last = 0;
    for (int k = 0; k < cards; ++k) {
        const double flight = kCardSpacing * k;
        cues.push_back({flight, Kind::CardFlight, kFirstColumn + k, kCardFlight});
        cues.push_back({flight + kCardFlight, Kind::CardLanding, kFirstColumn + k});
        last = flight + kCardFlight;
    }
    cues.push_back({last, Kind::Landed});
    // Landed shares the last landing's time; the stable sort keeps it behind that landing, as
    // pushed.
    std::stable_sort(cues.begin(), cues.end(), [](const SendPokerCue& a, const SendPokerCue& b) { return a.at < b.at; });
    return cues;
}
