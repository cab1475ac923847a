#pragma once
#include "framework/BaseScene.h"

// The daily-missions popup "daily_mission_scene" after a win. For now it only
// tells of a completed mission and closes on its button.
class DailyMissionScene : public Tarnwick::ScenesManager::BaseScene {
public:
    static constexpr const char* kTemplateName = "daily_mission_scene";

    void Start() override;
};
