#pragma once
#include "framework/BaseScene.h"

#include <functional>

// The settings panel "setting_scene". For now it shows its title and its
// close button, which closes it.
class SettingScene : public Tarnwick::ScenesManager::BaseScene {
public:
    static constexpr const char* kTemplateName = "setting_scene";

    // `callAction` runs after a change of language.
    void StartSetting(std::function<void()> callAction);

    std::function<void()> language_changed;
};
