/*
 * Opens and closes the calendar popup around one stored action. StartChallenges keeps the action
 * and wires the close button; the button and the timed stamp both end in CloseCalendar, so the
 * action runs the same way for either.
 */
#include "progression/ChallengesScene.h"

#include "framework/MySceneManager.h"
#include "framework/SceneEffects.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/widgets/Button.h"

void ChallengesScene::StartChallenges(Action callAction) {
    closed = std::move(callAction);
    engine::Transform* node = transform()->Find("main_canvas/root/title_background/close_button");
    // A template without this node or button simply gets no handler.
    if (auto* button = node ? node->gameObject()->GetComponent<engine::Button>() : nullptr)
        button->onClick.Add(this, [this] { CloseCalendar(); });
}

void ChallengesScene::StartChallenges(const engine::DateTime&, Action callAction) {
    StartChallenges(std::move(callAction));
}

void ChallengesScene::StartLevelCompleted(const engine::DateTime&, bool is_auto_close) {
    // For now the stamp is the popup itself, shown a moment before it closes.
    if (is_auto_close) DelayDo(engine::WaitForSeconds(kStampSeconds), [this] { CloseCalendar(); });
}

void ChallengesScene::CloseCalendar() {
    using namespace Tarnwick::ScenesManager;
    MySceneManager::GetDefault()->Close(this, SceneEffects::DownFadeOutEffect);
    // The action is taken out before it runs, so a second close, by button and timer for instance,
    // does not run it again.
    if (auto action = std::exchange(closed, nullptr)) action();
}
