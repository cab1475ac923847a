/*
 * Finds or builds one canvas object per 16-bit sorting order, remembered in a static map of
 * handles that all callers share.
 */
#include "ui_kit/UIEffectHelper.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "ui_kit/UICanvas.h"

namespace Tarnwick::UI::UIs {

UIEffectHelper* UIEffectHelper::Get(int orderLayer) {
    // The cast keeps the low 16 bits, so 65537 shares the entry of 1.
    const auto order = static_cast<std::int16_t>(orderLayer);
    if (auto it = UIEffectHelpers.find(order); it != UIEffectHelpers.end()) {
        UIEffectHelper* kept = it->second.get();
        // An entry can outlast its helper; an empty handle or a helper being destroyed falls
        // through to a new object.
        if (kept && !kept->IsDestroying()) return kept;
    }
    engine::GameObject* object = engine::GameObject::CreateUI("UIEffect");
    auto* helper = object->AddComponent<UIEffectHelper>();
    auto* scaler = object->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    auto* canvas = object->AddComponent<Tarnwick::UI::UIs::UICanvas>();
    canvas->UpdateLayer(order);
    helper->UICanvas = canvas;
    object->rectTransform()->SetAnchors({0, 0}, {0, 0});
    // Assignment rather than insertion, so a dead entry under this order is replaced.
    UIEffectHelpers[order] = helper;
    return helper;
}

}  // namespace Tarnwick::UI::UIs
