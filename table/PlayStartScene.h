#pragma once
#include "framework/BaseScene.h"

// The new-game panel "play_start_scene" that the bar's pause button opens
// over the table: close, replay, new game and the challenge calendar.
class PlayStartScene : public Tarnwick::ScenesManager::BaseScene {
public:
    static constexpr const char* kTemplateName = "play_start_scene";

    // Binds the panel; the opener calls it right after opening.
    void StartPlay();
};
