#pragma once
#include "framework/RecordFields.h"

// One undo record: the card a step moved and what the undo needs to put it back.
#define RECORD_STEP_FIELDS(X)           \
    X(int, poker_index, 0)              \
    X(int, poker_move_old_index, 0)     \
    X(bool, old_parent_is_face, true)   \
    X(bool, auto_shoupai, false)        \
    X(bool, magic, false)

struct RecordStep {
    SPIDER_RECORD(RECORD_STEP_FIELDS)
};
