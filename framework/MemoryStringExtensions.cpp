/*
 * Floats a short message on screen and removes it again. The text overload makes the object from a
 * template, fills its label and hands it to the node overload, which places it and starts one
 * tween sequence that ends in its destruction. The pointer returned is therefore good only until
 * that sequence ends.
 */
#include "framework/MemoryStringExtensions.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Text.h"
#include "framework/TemplateInstance.h"
#include "ui_kit/UIEffectHelper.h"

namespace Tarnwick::Extensions {

engine::GameObject* MemoryStringExtensions::showAsToast(const std::string& text, float duration,
                                                        engine::Vector3 worldPosition, std::string_view prefab,
                                                        engine::Transform* parent) {
    if (!parent) parent = UI::UIs::UIEffectHelper::Get(kEffectOrder)->transform();
    engine::GameObject* toast = Helpers::InstantiateTemplate(prefab, parent, "showAsToast");
    if (!toast) return nullptr;
    if (auto* label = toast->GetComponentInChildren<engine::Text>(true)) label->SetText(text);
    showAsToast(toast, duration, worldPosition);
    return toast;
}

void MemoryStringExtensions::showAsToast(engine::GameObject* node, float duration, engine::Vector3 worldPosition) {
    if (!node) return;
    auto* group = node->GetComponent<engine::CanvasGroup>();
    if (!group) group = node->AddComponent<engine::CanvasGroup>();
    engine::Transform* t = node->transform();
    t->SetPosition(worldPosition);
    // The rise is a local move, so the local y is read back after the world position is set.
    engine::Vector3 local = t->localPosition();
    t->SetLocalPosition({local.x, local.y, 0});
    engine::Handle<engine::GameObject> held(node);
    // With a duration of 2 the rise takes 1 s, the hold 0.5 s and the fade 0.4 s, 1.9 s in all.
    engine::Sequence::Create()
        .Append(engine::DOLocalMoveY(t, local.y + 50, duration * 0.5f))
        .AppendInterval(0.5f)
        .Append(engine::DOFade(group, 0, duration * 0.2f))
        .AppendCallback([held] {
            if (engine::GameObject* go = held.get()) engine::Object::Destroy(go);
        })
        .LinkTo(node);
}

}  // namespace Tarnwick::Extensions
