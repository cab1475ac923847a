#pragma once
#include "framework/BaseScene.h"

// The loading screens "loading_scene" (start-up, front stack) and "loading".
class LoadingScene : public Tarnwick::ScenesManager::BaseScene {
public:
    static constexpr const char* kTemplateName = "loading_scene";
};
