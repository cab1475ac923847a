#include "table_aids/AutoSelectPokerButton.h"

void AutoSelectPokerButton::ShowAutoButton() {}

void AutoSelectPokerButton::SetInteractable(bool /*interactable*/) {}

void AutoSelectPokerButton::CloseButton() {}
