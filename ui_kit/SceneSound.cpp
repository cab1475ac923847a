#include "ui_kit/SceneSound.h"

#include "engine/scene/GameObject.h"
#include "framework/BaseScene.h"
#include "ui_kit/MyAudioHelper.h"

using Tarnwick::ScenesManager::BaseScene;

void SceneSound::Awake() {
    // Bound to this component, so removing it leaves no listener behind.
    if (auto* scene = gameObject()->GetComponent<BaseScene>()) scene->AddListener(this, &SceneSound::OnSceneState);
}

void SceneSound::OnSceneState(const std::string& state, BaseScene*) {
    if (state == BaseScene::Opening) MyAudioHelper::PlaySound("ui_open");
    else if (state == BaseScene::Closing) MyAudioHelper::PlaySound("ui_close");
}
