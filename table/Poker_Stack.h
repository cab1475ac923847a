#pragma once
#include "table/Card.h"

// The base of one of the 23 piles; its child_index is the pile's first card.
class Poker_Stack : public Card {};
