#pragma once
#include "framework/BaseScene.h"

// The rating popup "rate_scene.prefab"; its top answer sets GoogleAdHelper::is_rate.
class RateScene : public Tarnwick::ScenesManager::BaseScene {
public:
    static constexpr const char* kTemplateName = "rate_scene.prefab";
};
