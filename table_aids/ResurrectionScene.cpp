/*
 * Offers to continue for a wand or a video and reports the outcome through one callback.
 * StartResurrection moves that callback into a shared holder that the three button handlers
 * capture, along with a handle to the popup. Whichever handler finishes first reaches Close, which
 * empties the holder, closes the popup and then calls back. The empty holder is what tells later
 * clicks and late video results that the offer is over.
 */
#include "table_aids/ResurrectionScene.h"

#include "framework/MySceneManager.h"
#include "framework/MySolitaireHelper.h"
#include "framework/SceneEffects.h"
#include "progression/BoosterHelper.h"
#include "ui_kit/LocalizationHelper.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Button.h"

#include <memory>
#include <string>
#include <utility>

using Tarnwick::ScenesManager::MySceneManager;
using Tarnwick::ScenesManager::SceneEffects;

namespace {

using Answer = std::shared_ptr<std::function<void(bool)>>;

engine::Button* ButtonAt(engine::Transform* root, const char* path) {
    engine::Transform* node = root->Find(path);
    return node ? node->gameObject()->GetComponent<engine::Button>() : nullptr;
}

// The label's present text is the fallback, so an untranslated key leaves the prefab's wording in
// place.
void SetLabel(engine::Transform* root, const char* path, const char* key) {
    engine::Transform* node = root->Find(path);
    auto* label = node ? node->gameObject()->GetComponent<engine::Text>() : nullptr;
    auto table = Tarnwick::Localization::LocalizationHelper::Get();
    if (label && table) label->SetText(table->GetString(key, label->text()));
}

// Closes the popup, whatever opened over it since, then gives the one answer.
void Close(const engine::Handle<ResurrectionScene>& popup, const Answer& answer, bool paid) {
    // Taking the function out before anything else makes a second call return below, even one made
    // while the popup is closing. The local copy also outlives the popup's handlers.
    auto callBack = std::exchange(*answer, nullptr);
    if (!callBack) return;
    // The popup may already be gone; the answer is still given. If the default stack does not
    // close it, the front one is tried.
    if (ResurrectionScene* scene = popup.get())
        if (!MySceneManager::GetDefault()->Close(scene, SceneEffects::DownFadeOutEffect))
            MySceneManager::GetFront()->Close(scene, SceneEffects::DownFadeOutEffect);
    callBack(paid);
}

}  // namespace

void ResurrectionScene::StartResurrection(std::function<void(bool)> call_back) {
    engine::Transform* root = transform();
    SetLabel(root, "main_canvas/root/title_background/title_label", "Continue");
    SetLabel(root, "main_canvas/root/message_background/message_label", "Resurrection_Description");
    SetLabel(root, "main_canvas/root/layout_buttons/button_booster_magic/label", "Use_Magic");
    SetLabel(root, "main_canvas/root/layout_buttons/watch_video_button/label", "Watch_AD");
    // Shared, because the video result can arrive after the click handler that asked for it has
    // returned.
    const Answer answer = std::make_shared<std::function<void(bool)>>(std::move(call_back));
    const engine::Handle<ResurrectionScene> self(this);
    // Read once and used for both buttons, so exactly one way of paying is offered.
    const bool holdsWand = BoosterHelper::GetBoosterNumber(BoosterHelper::booster_magic) >= 1;
    if (engine::Button* wand = ButtonAt(root, kWandButton)) {
        wand->gameObject()->SetActive(holdsWand);
        wand->onClick.Add(this, [self, answer] {
            // The holder is tested before UseBooster, so a click after the answer spends no wand.
            // If UseBooster fails, the popup stays open.
            if (!*answer || !BoosterHelper::UseBooster(BoosterHelper::booster_magic, 1)) return;
            Close(self, answer, true);
        });
    }
    if (engine::Button* video = ButtonAt(root, kVideoButton)) {
        video->gameObject()->SetActive(!holdsWand);
        video->onClick.Add(this, [self, answer] {
            if (!*answer) return;
            // Without a video the player is told so and the offer stays.
            MySolitaireHelper::ShowRewardVideo([self, answer](bool earned) {
                // Without a reward the holder stays full, and the player can try again or decline.
                if (earned) Close(self, answer, true);
            });
        });
    }
    if (engine::Button* close = ButtonAt(root, kCloseButton))
        close->onClick.Add(this, [self, answer] { Close(self, answer, false); });
}
