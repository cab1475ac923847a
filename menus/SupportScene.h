#pragma once
#include "framework/BaseScene.h"

// The notice shown while the display is too long for the layout.
class SupportScene : public Tarnwick::ScenesManager::BaseScene {
public:
    static constexpr const char* kTemplateName = "support_scene";
};
