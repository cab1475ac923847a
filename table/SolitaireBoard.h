#pragma once
#include "engine/scene/Component.h"

// The older board design's empty board.
class SolitaireBoard : public engine::Component {
public:
    void StartPlay() {}
};
