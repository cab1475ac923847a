/*
 * Puts a UI test in a world whose drawn frames can be read back: setup registers the UI
 * components, fixes the screen size and attaches the recording renderer to the world's render
 * service. Tests build a tree from a canvas and boxes, then Frame steps the world and returns the
 * list the renderer got last. That result is a reference into the renderer, so a test that
 * compares frames must copy it before the next step.
 */
#pragma once
#include "engine/platform/window/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/UiRenderService.h"
#include "engine/ui/UiTemplateTypes.h"
#include "support/WorldFixture.h"

#include <string>

namespace spider::testing {

// A world with a 1080 x 1920 screen (scale factor 1) and a recording renderer.
class UiFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::RegisterUiComponents();
        engine::Screen::SetSize(1080, 1920);
        engine::UiRenderService::Of(*world).SetRenderer(&renderer);
    }
    void TearDown() override {
        WorldFixture::TearDown();
        // Set through a static call, the size outlives the world; the next test must not inherit
        // 1080 x 1920.
        engine::Screen::SetSize(540, 960);
    }

    // A root canvas with the house scaler and a raycaster.
    engine::GameObject* MakeCanvas(const std::string& name, int order = 0) {
        auto* go = engine::GameObject::CreateUI(name);
        go->AddComponent<engine::Canvas>()->SetSortingOrder(order);
        go->AddComponent<engine::CanvasScaler>();
        go->AddComponent<engine::GraphicRaycaster>();
        return go;
    }

    // A child placed by its bottom-left corner in the parent's bottom-left-anchored space.
    static engine::GameObject* Box(engine::GameObject* parent, const std::string& name, engine::Rect r) {
        auto* go = engine::GameObject::CreateUI(name);
        go->transform()->SetParent(parent->transform(), false);
        auto* rt = go->rectTransform();
        // With both anchors on one point the size delta is the plain size: {100, 100, 200, 100}
        // covers x 100 to 300 and y 100 to 200.
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({r.width, r.height});
        rt->SetAnchoredPosition({r.x, r.y});
        return go;
    }

    static engine::Image* ImageBox(engine::GameObject* parent, const std::string& name, engine::Rect r) {
        return Box(parent, name, r)->AddComponent<engine::Image>();
    }

    const engine::DrawList& Frame() {
        Step();
        return renderer.last;
    }

    engine::RecordingRenderer renderer;
};

}  // namespace spider::testing
