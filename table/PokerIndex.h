#pragma once
#include "framework/RecordFields.h"

// One entry of the saved table: a card (entries 0..103) or a pile (104..126).
#define POKER_INDEX_FIELDS(X)       \
    X(int, poker_index, 0)          \
    X(int, poker_current_index, 0)  \
    X(int, poker_child_index, 0)    \
    X(int, poker_parent_index, 0)   \
    X(bool, is_face, false)

struct PokerIndex {
    SPIDER_RECORD(POKER_INDEX_FIELDS)
};
