/*
 * Slides a panel as its screen changes state: Awake parks it at the hidden place and subscribes to
 * the enclosing scene, and each event then starts a tween to the place that state calls for.
 */
#include "ui_kit/LocalMoveInScene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "framework/BaseScene.h"

namespace Tarnwick::Effects::UIs {

using ScenesManager::BaseScene;

void LocalMoveInScene::Awake() {
    if (engine::RectTransform* rect = rectTransform()) rect->SetAnchoredPosition(hidePosition);
    auto* scene = GetComponentInParent<BaseScene>(true);
    if (!scene) return;
    scene->events.Add(this, [this](const std::string& state, BaseScene*) { OnSceneEvent(state); });
}

// A new move replaces the one under way, so two events in a row cannot fight.
void LocalMoveInScene::OnSceneEvent(const std::string& state) {
    engine::RectTransform* rect = rectTransform();
    if (!rect) return;
    // A state other than these two sends the panel to hidePosition, a state name unknown here
    // included.
    const bool shown = state == BaseScene::Opened || state == BaseScene::Showed;
    move_.Kill();
    move_ = engine::DOAnchorPos(rect, shown ? showPosition : hidePosition, kSeconds).LinkTo(this);
}

}  // namespace Tarnwick::Effects::UIs
