#pragma once
#include "table/IStepBuffer.h"

// A step of the player's own: undone by the board itself.
class UserStepBuffer : public IStepBuffer {
public:
    bool Undo(SolitaireBoard&) override { return true; }
};
