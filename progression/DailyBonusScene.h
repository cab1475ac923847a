#pragma once
#include "framework/BaseScene.h"

// The daily bonus popup "daily_bonus_scene". For now it shows its title and
// its close button, which closes it.
class DailyBonusScene : public Tarnwick::ScenesManager::BaseScene {
public:
    static constexpr const char* kTemplateName = "daily_bonus_scene";

    void Start() override;
};
