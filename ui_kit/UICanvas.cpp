/*
 * Prepares a screen's canvas object and lets callers switch its pointer input on and off through
 * the raycaster found during Initialize.
 */
#include "ui_kit/UICanvas.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Tarnwick::UI::UIs {

void UICanvas::Initialize() {
    engine::GameObject* object = gameObject();
    // Both components are added before the base class initializes, so it runs on a complete
    // object.
    if (!object->GetComponent<engine::Canvas>()) object->AddComponent<engine::Canvas>();
    if (!object->GetComponent<engine::GraphicRaycaster>()) object->AddComponent<engine::GraphicRaycaster>();
    BackgroundCanvas::Initialize();
    Raycaster = GetComponent<engine::GraphicRaycaster>();
    engine::Transform* node = transform();
    engine::Transform* first = node->childCount() > 0 ? node->GetChild(0) : nullptr;
    // The rectangle check must precede the cast; with no child, or a plain transform first, Root
    // stays empty.
    Root = first && first->IsRect() ? static_cast<engine::RectTransform*>(first) : nullptr;
}

void UICanvas::SetGraphicRaycaster(bool enable) {
    if (engine::GraphicRaycaster* raycaster = Raycaster.get()) raycaster->SetEnabled(enable);
}

bool UICanvas::GetGraphicRaycaster() const {
    engine::GraphicRaycaster* raycaster = Raycaster.get();
    // A missing raycaster reads as switched off.
    return raycaster && raycaster->enabled();
}

}  // namespace Tarnwick::UI::UIs
