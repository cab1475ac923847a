#pragma once
#include "table/IStepBuffer.h"

#include "themes/NormalPoker.h"

#include "engine/scene/Object.h"

// The turning open of a card view: undone by turning it back.
class OpenPokerBuffer : public IStepBuffer {
public:
    explicit OpenPokerBuffer(NormalPoker* poker) : normalPoker(poker) {}
    // Turns an open view back (0.3 s, its turning part to (0, 360, 0)); never
    // the whole undo.
    bool Undo(SolitaireBoard& board) override;

    engine::Handle<NormalPoker> normalPoker;
};
