#pragma once
#include "framework/BaseScene.h"

// The theme screen "theme_scene". For now it shows its title and
// its close button, which closes it.
class ThemeScene : public Tarnwick::ScenesManager::BaseScene {
public:
    static constexpr const char* kTemplateName = "theme_scene";

    void Start() override;
};
