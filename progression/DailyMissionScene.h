#pragma once
#include "framework/BaseScene.h"

// The daily missions popup "daily_mission_scene". For now it shows its title and
// its close button, which closes it.
class DailyMissionScene : public Tarnwick::ScenesManager::BaseScene {
public:
    static constexpr const char* kTemplateName = "daily_mission_scene";

    void Start() override;
};
