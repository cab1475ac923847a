#pragma once
#include "framework/BaseScene.h"

// The table scene, open on the default stack for the whole run. For now it is
// the screen alone: the cards and their play come with the table itself.
class PlayScene : public Tarnwick::ScenesManager::BaseScene {
public:
    static constexpr const char* kTemplateName = "play_scene.prefab";

    // The live table scene, or none.
    static PlayScene* Get();

    // The table's start-up, right after the start-up sequence opened it.
    // For now there is no table to deal or restore.
    void OnStart() {}
    // Saves the table into the player record. For now there is no table.
    void Poker_Save() {}
};
