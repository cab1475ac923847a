/*
 * Wires the rating popup's buttons once the scene starts. Each button closes the popup, and the
 * confirming one first marks the player as having rated.
 */
#include "menus/RateScene.h"

#include "framework/MySceneManager.h"
#include "framework/SceneEffects.h"
#include "services/GoogleAdHelper.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"

void RateScene::Start() {
    BaseScene::Start();
    const auto bind = [this](const char* path, bool rated) {
        engine::Transform* node = transform()->Find(path);
        auto* button = node ? node->gameObject()->GetComponent<engine::Button>() : nullptr;
        // A button absent from the template is left out.
        if (!button) return;
        button->onClick.Add(this, [this, rated] {
            // Without an ad helper the mark is skipped, but the popup still closes.
            if (rated)
                if (GoogleAdHelper* ads = GoogleAdHelper::Get()) ads->is_rate = true;
            using namespace Tarnwick::ScenesManager;
            MySceneManager::GetDefault()->Close(this, SceneEffects::DownFadeOutEffect);
        });
    };
    bind("main_canvas/root/sure_button", true);
    bind("main_canvas/root/close_button", false);
    bind("main_canvas/root/title_background/close_button", false);
}
