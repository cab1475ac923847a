/*
 * Awake caches the direct children's graphics and Raycast tests the point against that list, so
 * children added later are not considered.
 */
#include "ui_kit/UIRaycasts.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/RectTransformUtility.h"

namespace Tarnwick::UI::UIs {

void UIRaycasts::Awake() {
    graphics.clear();
    for (engine::Transform* child : transform()->children())
        if (auto* g = child->gameObject()->GetComponent<engine::Graphic>()) graphics.emplace_back(g);
}

bool UIRaycasts::Raycast(engine::Vector2 screenPoint, engine::Camera* eventCamera) {
    bool overChild = false;
    for (const auto& handle : graphics) {
        engine::Graphic* g = handle.get();
        // Graphics that are gone or ignore raycasts leave a gap.
        if (!g || !g->raycastTarget()) continue;
        if (engine::RectTransformUtility::RectangleContainsScreenPoint(g->rectTransform(), screenPoint, eventCamera)) {
            overChild = true;
            break;
        }
    }
    // The base test has the last word, so a child hit alone is not enough.
    return overChild && EmptyGraphic::Raycast(screenPoint, eventCamera);
}

}  // namespace Tarnwick::UI::UIs
