/*
 * Makes effects from templates and raises objects in the drawing order. The three Instantiate
 * forms share Make, which sets the sorting order and arranges the removal; they differ in when the
 * parent and the world position are applied. The lifting half works on an object's own canvas and
 * raycaster: the timed UpdateLayer calls the plain one, then books DestroyLayer under an id built
 * from the object, so at most one timed removal is pending per object.
 */
#include "ui_kit/ParticleSystemHelper.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "framework/ParticleSystemExtension.h"
#include "framework/TemplateInstance.h"

namespace Tarnwick::Helpers {
namespace {

using Extensions::ParticleSystemExtension;

// The id of an object's pending layer removal.
std::string LayerTweenId(const engine::GameObject* target) {
    // The instance id keeps the removals of different objects apart: object 42 gets
    // "______layer_42", so killing that id leaves the timers of other objects running.
    return "______layer_" + std::to_string(target->GetInstanceID());
}

// One being removed at the frame's end does not count.
template <typename T>
T* Live(const engine::GameObject* target) {
    for (T* c : target->GetComponents<T>())
        if (!c->IsDestroying()) return c;
    return nullptr;
}

}  // namespace

engine::GameObject* ParticleSystemHelper::Make(const std::string& prefab, engine::Transform* parent,
                                               std::int16_t sortingOrder) {
    engine::GameObject* effect = InstantiateTemplate(prefab, parent, "ParticleSystemHelper");
    if (!effect) return nullptr;
    ParticleSystemExtension::UpdateSortingOrderLayer(effect->transform(), sortingOrder);
    ParticleSystemExtension::DestoryParticleSystem(effect->transform());
    return effect;
}

engine::GameObject* ParticleSystemHelper::Instantiate(const std::string& prefab, engine::Transform* parent,
                                                      std::int16_t sortingOrder) {
    if (prefab.empty()) return nullptr;
    return Make(prefab, parent, sortingOrder);
}

engine::GameObject* ParticleSystemHelper::Instantiate(const std::string& prefab, engine::Vector3 worldPosition,
                                                      std::int16_t sortingOrder) {
    engine::GameObject* effect = Make(prefab, nullptr, sortingOrder);
    if (effect) effect->transform()->SetPosition(worldPosition);
    return effect;
}

engine::GameObject* ParticleSystemHelper::Instantiate(const std::string& prefab, engine::Transform* parent,
                                                      engine::Vector3 worldPosition, std::int16_t sortingOrder) {
    engine::GameObject* effect = Make(prefab, nullptr, sortingOrder);
    if (!effect) return nullptr;
    // The parent comes first and the world position last, so the effect ends at that position
    // wherever the parent itself stands.
    effect->transform()->SetParent(parent);
    effect->transform()->SetPosition(worldPosition);
    return effect;
}

void ParticleSystemHelper::UpdateLayer(engine::GameObject* target, int sortingOrder) {
    if (!target) return;
    // Live passes over a canvas that DestroyLayer marked earlier in the same frame, so lifting
    // again right after a removal adds a fresh canvas instead of setting up one about to vanish.
    auto* canvas = Live<engine::Canvas>(target);
    if (!canvas) canvas = target->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortingOrder);
    if (!Live<engine::GraphicRaycaster>(target)) target->AddComponent<engine::GraphicRaycaster>();
}

void ParticleSystemHelper::UpdateLayer(engine::GameObject* target, float duration, int sortingOrder) {
    if (!target) return;
    const std::string id = LayerTweenId(target);
    // Without this, a 2 s lift renewed after 1 s would end at 2 s, cut short by the first call's
    // timer, instead of at 3 s.
    engine::TweenManager::Get().Kill(id);
    UpdateLayer(target, sortingOrder);
    // The callback holds a handle rather than the raw pointer, as the object may be destroyed
    // before the time is up; DestroyLayer accepts null.
    engine::Handle<engine::GameObject> held(target);
    engine::DelayedCall(duration, [held] { DestroyLayer(held.get()); }).SetId(id).SetTarget(target);
}

void ParticleSystemHelper::DestroyLayer(engine::GameObject* target) {
    if (!target || target->IsDestroying()) return;
    if (auto* raycaster = Live<engine::GraphicRaycaster>(target)) engine::Object::Destroy(raycaster);
    if (auto* canvas = Live<engine::Canvas>(target)) engine::Object::Destroy(canvas);
}

}  // namespace Tarnwick::Helpers
