/*
 * Screens saved data before a table is rebuilt from it. Problem checks the length, then the
 * identities, then the links that LinksOf copies out of the list, and reports the first thing
 * wrong. FitRecordSteps trims the undo history to its newest unbroken stretch of records that pass
 * Fits.
 */
#include "table/SavedTable.h"

#include <algorithm>
#include <array>

TableLinks SavedTable::LinksOf(const std::vector<PokerIndex>& list) {
    TableLinks links;
    if (list.size() != kEntries) return links;
    for (int k = 0; k < TableLinks::kCards; ++k) {
        const PokerIndex& e = list[k];
        links.cards[k] = {e.poker_child_index, e.poker_parent_index, e.poker_current_index};
    }
    for (int p = 0; p < TableLinks::kPiles; ++p) links.piles[p] = list[TableLinks::kCards + p].poker_child_index;
    return links;
}

std::string SavedTable::Problem(const std::vector<PokerIndex>& list) {
    if (list.size() != kEntries)
        return "it holds " + std::to_string(list.size()) + " entries, not " + std::to_string(kEntries);
    std::array<bool, TableLinks::kCards> held{};
    for (int k = 0; k < TableLinks::kCards; ++k) {
        const int identity = list[k].poker_index;
        if (identity < 0 || identity >= TableLinks::kCards)
            return "card " + std::to_string(k) + " has the identity " + std::to_string(identity) + ", outside 0..103";
        if (held[identity]) return "the identity " + std::to_string(identity) + " is held twice";
        held[identity] = true;
    }
    return LinksOf(list).Problem();
}

bool SavedTable::Fits(const RecordStep& step) {
    if (step.poker_index < 0 || step.poker_index >= TableLinks::kCards) return false;
    // A wand step leaves no pile (-1); a stock deal leaves the stock (23).
    if (step.magic) return step.poker_move_old_index >= -1 && step.poker_move_old_index <= TableLinks::kPiles;
    return step.poker_move_old_index >= 0 && step.poker_move_old_index <= TableLinks::kPiles;
}

std::size_t SavedTable::FitRecordSteps(std::vector<RecordStep>& steps) {
    // The search runs from the newest record back. If record 2 of 0..4 is the newest unfit one,
    // base() points at record 3, so records 0 to 2 go and 3 is returned; when all fit, nothing is
    // erased.
    const auto newestUnfit = std::find_if_not(steps.rbegin(), steps.rend(), Fits);
    // Counted before the erase, which invalidates these iterators.
    const auto dropped = static_cast<std::size_t>(steps.rend() - newestUnfit);
    steps.erase(steps.begin(), newestUnfit.base());
    return dropped;
}
