#pragma once

// Registers the table's components (Card, Poker, Poker_Stack) with the
// engine's ComponentRegistry, so the table template and the card view
// template can carry them with their links.
void RegisterTableComponents();
