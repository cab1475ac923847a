#pragma once
#include "framework/RecordFields.h"

#include <string>
#include <vector>

// How far the player has bought one card-front theme: the card numbers 0..51 so far.
#define POKER_FRONT_DATA_FIELDS(X)              \
    X(std::string, identifier, {})              \
    X(bool, completed, false)                   \
    X(std::vector<int>, poker_numbers, {})

struct PokerFrontData {
    SPIDER_RECORD(POKER_FRONT_DATA_FIELDS)
};
