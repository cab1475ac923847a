#pragma once
#include "engine/platform/window/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/UiTemplateTypes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "support/WorldFixture.h"

#include <string>

namespace spider::testing {

// A 1080 x 1920 screen with one root canvas, stepped in tenths of a second.
class ExtensionFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::RegisterUiComponents();
        engine::Screen::SetSize(1080, 1920);
        canvas = engine::GameObject::CreateUI("canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
    }
    void TearDown() override {
        WorldFixture::TearDown();
        engine::Screen::SetSize(540, 960);
    }

    // A child of the given size whose pivot and anchors sit at `anchor` of itself and its parent.
    static engine::RectTransform* Node(engine::GameObject* parent, const std::string& name, engine::Vector2 size,
                                       engine::Vector2 anchor = {0.5f, 0.5f}) {
        auto* go = engine::GameObject::CreateUI(name);
        go->transform()->SetParent(parent->transform(), false);
        engine::RectTransform* r = go->rectTransform();
        r->SetAnchors(anchor, anchor);
        r->SetPivot(anchor);
        r->SetSizeDelta(size);
        return r;
    }

    void StepTo(double seconds) {
        while (now + 0.05 < seconds) {
            now += 0.1;
            Step(0.1);
        }
    }

    engine::GameObject* canvas = nullptr;
    double now = 0;
};

}  // namespace spider::testing
