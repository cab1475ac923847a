/*
 * Builds the deal as lists of cues with absolute times. Each stage fills its own list from a given
 * start, and NewGame chains them by reading the end of stage one. Cues that share an instant run
 * in the order they were pushed, so the order of the pushes matters as much as the times.
 */
#include "table/DealTimeline.h"

#include <algorithm>

using Kind = DealCue::Kind;

namespace {

void ByTime(std::vector<DealCue>& cues) {
    // The sort must be stable: a plain sort could put a card's ColumnFlight ahead of its
    // ColumnLink when both fall on the same instant.
    std::stable_sort(cues.begin(), cues.end(), [](const DealCue& a, const DealCue& b) { return a.at < b.at; });
}

}  // namespace

std::vector<DealCue> DealTimeline::DealEffectOneStage(double start) {
    std::vector<DealCue> cues{{start, Kind::StageOne}};
    // Every card joins its column at once; rows go left to right.
    for (int k = 0; k < kColumnCards; ++k)
        cues.push_back({start, Kind::ColumnLink, 103 - k, kFirstColumn + k % kColumns, k / kColumns});
    for (int k = 0; k < kColumnCards; ++k) {
        const double flight = start + kCardSpacing * k;
        // Cards come off the end of the list and fill a row of ten at a time: k = 0 is position
        // 103 on pile 13 at depth 0, k = 53 is position 50 on pile 16 at depth 5.
        const int position = 103 - k, pile = kFirstColumn + k % kColumns, depth = k / kColumns;
        cues.push_back({flight, Kind::ColumnFlight, position, pile, depth, kCardFlight});
        cues.push_back({flight + kCardFlight, Kind::ColumnLanding, position, pile, depth});
    }
    // Flights overlap, so the pushes are out of order: the second card leaves at start + 0.025,
    // before the first lands at start + 0.2.
    ByTime(cues);
    return cues;
}

std::vector<DealCue> DealTimeline::DealEffectTwoStage(double start) {
    std::vector<DealCue> cues{{start, Kind::StageTwo}};
    // The position stays -1 in this stage; a cue names only the pile, and its last card is meant.
    for (int i = 0; i < kColumns; ++i) cues.push_back({start, Kind::TopCardUp, -1, kFirstColumn + i});
    double lastTurn = start;
    for (int i = 0; i < kColumns; ++i) {
        const double turn = start + kTurnSpacing * i;
        const int pile = kFirstColumn + i;
        cues.push_back({turn, Kind::TopCardShrink, -1, pile, 0, kTurnHalf});
        cues.push_back({turn + kTurnHalf, Kind::TopCardRepaint, -1, pile, 0, kTurnHalf});
        cues.push_back({turn + 2 * kTurnHalf, Kind::TopCardGrown, -1, pile});
        lastTurn = turn + 2 * kTurnHalf;
    }
    // The tenth turn ends at 9 * 0.035 + 0.2 = 0.515 s after the start, which puts Ready at 0.615
    // s.
    cues.push_back({lastTurn, Kind::DealFinished});
    cues.push_back({lastTurn + kReadyDelay, Kind::Ready});
    ByTime(cues);
    return cues;
}

std::vector<DealCue> DealTimeline::DealEffectThreeStage(double start) {
    std::vector<DealCue> cues{{start, Kind::StageThree}};
    // Stack g covers positions 10g to 10g + 9, so g = 4 takes 40 to 49 to pile 12.
    for (int g = 0; g < kStockPiles; ++g) cues.push_back({start, Kind::StockLink, 10 * g, kFirstStock + g});
    for (int g = 0; g < kStockPiles; ++g) cues.push_back({start, Kind::StockFlight, 10 * g, kFirstStock + g, 0, kStockFlight});
    for (int g = 0; g < kStockPiles; ++g) cues.push_back({start + kStockFlight, Kind::StockLanding, 10 * g, kFirstStock + g});
    return cues;
}

std::vector<DealCue> DealTimeline::NewGame() {
    std::vector<DealCue> cues = DealEffectOneStage(kDealDelay);
    // The last landing starts the other two stages.
    const double landed = cues.back().at;
    for (auto stage : {DealEffectTwoStage(landed), DealEffectThreeStage(landed)})
        cues.insert(cues.end(), stage.begin(), stage.end());
    // Stage three's cues were appended behind later ones of stage two, so the joined list needs
    // sorting again.
    ByTime(cues);
    return cues;
}
