#pragma once
#include "engine/scene/Component.h"

namespace Tarnwick::ScenesManager {
class BaseScene;
}

// On a screen template: the screen's opening and closing play the interface
// sounds "ui_open" and "ui_close".
class SceneSound : public engine::Component {
public:
    void Awake() override;

private:
    // One listener serves every screen.
    static void OnSceneState(const std::string& state, Tarnwick::ScenesManager::BaseScene* scene);
};
