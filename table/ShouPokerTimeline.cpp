/*
 * Lays out a run's overlapping flights, then one closing cue, sorted by time with ties kept in
 * pushed order.
 */
#include "table/ShouPokerTimeline.h"

#include <algorithm>

using Kind = ShouPokerCue::Kind;

std::vector<ShouPokerCue> ShouPokerTimeline::Auto_Shou_Poker_Effect(int runLength) {
    std::vector<ShouPokerCue> cues;
    double last = 0;
    for (int j = 0; j < runLength; ++j) {
        // Shorter runs start later: three cards leave at 0.5, 0.55 and 0.6 s, still ending at 0.8.
        const double flight = kCardSpacing * (kRun - runLength + j);
        cues.push_back({flight, Kind::CardFlight, j, kCardFlight});
        cues.push_back({flight + kCardFlight, Kind::CardLanding, j});
        last = flight + kCardFlight;
    }
    cues.push_back({last, Kind::Landing});
    std::stable_sort(cues.begin(), cues.end(), [](const ShouPokerCue& a, const ShouPokerCue& b) { return a.at < b.at; });
    return cues;
}
