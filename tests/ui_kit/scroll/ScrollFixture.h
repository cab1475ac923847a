#pragma once
#include "engine/platform/window/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/UiTemplateTypes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/canvas/Image.h"
#include "support/WorldFixture.h"
#include "ui_kit/UiKitComponents.h"

#include <string>

namespace spider::testing {

// A 1080 x 1920 screen (canvas scale 1) with one root canvas, stepped in
// tenths of a second on the manual clock.
class ScrollFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::RegisterUiComponents();
        Tarnwick::UI::UIs::RegisterUiKitComponents();
        engine::Screen::SetSize(1080, 1920);
        canvas = engine::GameObject::CreateUI("canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        canvas->AddComponent<engine::GraphicRaycaster>();
    }
    void TearDown() override {
        WorldFixture::TearDown();
        engine::Screen::SetSize(540, 960);
    }

    // A child centred on `centre` (canvas units from the parent's middle).
    static engine::GameObject* Node(engine::GameObject* parent, const std::string& name, engine::Vector2 centre,
                                    engine::Vector2 size) {
        auto* go = engine::GameObject::CreateUI(name);
        go->transform()->SetParent(parent->transform(), false);
        go->rectTransform()->SetSizeDelta(size);
        go->rectTransform()->SetAnchoredPosition(centre);
        return go;
    }

    // Steps in 0.1 s frames until `seconds` since the clock started.
    void StepTo(double seconds) {
        while (now + 0.05 < seconds) {
            now += 0.1;  // first: what a frame reports happened at its end
            Step(0.1);
        }
    }

    engine::GameObject* canvas = nullptr;
    double now = 0;
};

}  // namespace spider::testing
