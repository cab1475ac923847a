#pragma once
#include "framework/BaseScene.h"

// The wand offer "magic_scene.prefab": a wand for free, for a video or for coins.
class MagicScene : public Tarnwick::ScenesManager::BaseScene {
public:
    static constexpr const char* kTemplateName = "magic_scene.prefab";

    MagicScene() = default;
    void StartMessage();

    int magic_sell = 100;  // coins for one wand
};
