#pragma once

class SolitaireBoard;

// One undoable step of the older board.
class IStepBuffer {
public:
    virtual ~IStepBuffer() = default;
    virtual bool Undo(SolitaireBoard& board) = 0;
};
