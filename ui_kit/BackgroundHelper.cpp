/*
 * Builds a transparent black image on a canvas of its own, then fades it and moves it between
 * layers as scenes come and go. Awake has to run first, since it fills the two handles that the
 * other methods go through. UpdateLayer works out layer and alpha from the scene managers, while
 * VisableLayer takes both from its caller; both end in FadeTo.
 */
#include "ui_kit/BackgroundHelper.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/UiTweens.h"
#include "framework/MySceneManager.h"
#include "ui_kit/UICanvas.h"

#include <algorithm>
#include <climits>
#include <cstddef>

namespace Tarnwick::UI::UIs {

// The member UICanvas hides the type's name inside the class.
using DimCanvas = Tarnwick::UI::UIs::UICanvas;

void BackgroundHelper::Awake() {
    DimCanvas* canvas = gameObject()->AddComponent<DimCanvas>();
    UICanvas = canvas;
    canvas->SetGraphicRaycaster(false);
    rectTransform()->SetAnchors({0, 0}, {0, 0});

    engine::GameObject* background = engine::GameObject::CreateUI("Background");
    background->transform()->SetParent(transform(), false);
    engine::RectTransform* rect = background->rectTransform();
    // Anchors on opposite corners with a zero size delta make the image follow the size of its
    // parent.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    engine::Image* image = background->AddComponent<engine::Image>();
    image->SetColor({0, 0, 0, 0});
    Background = image;
}

void BackgroundHelper::UpdateLayer(float grayColor) {
    std::size_t existing = 0;
    std::size_t shown = 0;
    int top = INT_MIN;
    for (auto* manager : world().FindObjectsOfType<ScenesManager::MySceneManager>()) {
        existing += manager->GetScenesInHierarchy().size();
        for (auto* scene : manager->GetScenes()) {
            ++shown;
            top = std::max(top, scene->GetLayer());
        }
    }
    DimCanvas* canvas = UICanvas.get();
    if (canvas) canvas->SetGraphicRaycaster(existing > 1);
    if (shown > 1) {
        // With scenes on layers 100 and 200 the canvas goes to 160, between the two. This relies
        // on the top two layers being more than 40 apart.
        if (canvas) canvas->UpdateLayer(top - 40);
        FadeTo(grayColor);
    } else {
        // The canvas keeps its last layer here, so the dimming fades out where it was.
        FadeTo(0);
    }
}

void BackgroundHelper::VisableLayer(int sort_layer, float grayColor) {
    if (DimCanvas* canvas = UICanvas.get()) canvas->UpdateLayer(sort_layer);
    FadeTo(grayColor);
}

void BackgroundHelper::FadeTo(float alpha) {
    // Stopped first, or two tweens would write the same alpha at once.
    fade_.Kill();
    engine::Image* image = Background.get();
    if (!image) return;
    fade_ = engine::DOFade(image, alpha, 1.0f).SetUpdate(true).LinkTo(this);
}

}  // namespace Tarnwick::UI::UIs
