#pragma once
#include "framework/BaseScene.h"

// The daily-bonus popup "daily_bonus_scene". For now it only greets the new
// bonus day and closes on its button.
class DailyBonusScene : public Tarnwick::ScenesManager::BaseScene {
public:
    static constexpr const char* kTemplateName = "daily_bonus_scene";

    void Start() override;
};
