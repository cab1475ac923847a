#include "progression/DailyBonusScene.h"

#include "framework/MySceneManager.h"
#include "framework/SceneEffects.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"

void DailyBonusScene::Start() {
    BaseScene::Start();
    for (const char* path : {"main_canvas/root/sure_button", "main_canvas/root/title_background/close_button"}) {
        engine::Transform* node = transform()->Find(path);
        auto* button = node ? node->gameObject()->GetComponent<engine::Button>() : nullptr;
        if (!button) continue;
        button->onClick.Add(this, [this] {
            using namespace Tarnwick::ScenesManager;
            MySceneManager::GetDefault()->Close(this, SceneEffects::DownFadeOutEffect);
        });
    }
}
