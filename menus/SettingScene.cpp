#include "menus/SettingScene.h"

#include "framework/MySceneManager.h"
#include "framework/SceneEffects.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/widgets/Button.h"

void SettingScene::StartSetting(std::function<void()> callAction) {
    using namespace Tarnwick::ScenesManager;
    language_changed = std::move(callAction);
    engine::Transform* node = transform()->Find("main_canvas/root/title_background/close_button");
    if (auto* button = node ? node->gameObject()->GetComponent<engine::Button>() : nullptr)
        button->onClick.Add(this, [this] { MySceneManager::GetDefault()->Close(this, SceneEffects::DownFadeOutEffect); });
}
