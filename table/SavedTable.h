#pragma once
#include "table/PokerIndex.h"
#include "table/RecordStep.h"
#include "table/TableLinks.h"

#include <cstddef>
#include <string>
#include <vector>

// The checks a saved table and its undo history pass before the table is
// rebuilt from them: both come from stored settings, outside the program.
class SavedTable {
public:
    // 104 card entries in card-list order, then one entry per pile.
    static constexpr std::size_t kEntries = TableLinks::kCards + TableLinks::kPiles;

    // "" when the list can be restored: exactly 127 entries, card identities
    // a permutation of 0..103, and links that make a sound table
    // (TableLinks::Problem). Otherwise what is wrong.
    static std::string Problem(const std::vector<PokerIndex>& list);
    // The links the list holds; a list of another length gives none.
    static TableLinks LinksOf(const std::vector<PokerIndex>& list);

    // Drops the undo records that do not fit a table of 104 cards on 23
    // piles, and every record older than such a one, since undoing past a
    // step that cannot be undone would work on the wrong table. Returns how
    // many records were dropped.
    static std::size_t FitRecordSteps(std::vector<RecordStep>& steps);
    static bool Fits(const RecordStep& step);
};
