#pragma once
#include "framework/BaseScene.h"

// The no-move offer "no_move.prefab": the wand, a replay of the same deal, or
// going on.
class NoMove : public Tarnwick::ScenesManager::BaseScene {
public:
    static constexpr const char* kTemplateName = "no_move.prefab";

    // Fills and binds the screen; magicNumber is the number of stored wands.
    NoMove* OnStartNoMove(int magicNumber);
};
