#pragma once
#include "framework/BaseScene.h"

#include <functional>

// The settings panel "setting_scene". For now it binds nothing of its own.
class SettingScene : public Tarnwick::ScenesManager::BaseScene {
public:
    static constexpr const char* kTemplateName = "setting_scene";

    // `callAction` runs after a change of language.
    void StartSetting(std::function<void()> callAction) { language_changed = std::move(callAction); }

    std::function<void()> language_changed;
};
