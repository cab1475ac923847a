#pragma once
#include "engine/scene/ComponentRegistry.h"

// The table's component types that templates name: the table scene with its
// labels and the bottom bar it holds, and the cards and piles (Card, Poker,
// Poker_Stack) with their links.
void RegisterTableComponents(engine::ComponentRegistry& registry = engine::ComponentRegistry::Global());
