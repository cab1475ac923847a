#pragma once
#include "framework/BaseScene.h"

// The rating popup "rate_scene.prefab"; its top answer sets GoogleAdHelper::is_rate.
// For now its answers are "Rate" (the top one) and "Later"; both close it.
class RateScene : public Tarnwick::ScenesManager::BaseScene {
public:
    static constexpr const char* kTemplateName = "rate_scene.prefab";

    void Start() override;
};
