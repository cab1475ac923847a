#pragma once
// A fresh world per input for the targets that draw: a 1080 x 1920 screen,
// a recording renderer and one root canvas to build under.
#include "engine/core/Random.h"
#include "engine/platform/window/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/canvas/UiRenderService.h"

namespace spider::fuzz {

class FuzzWorld {
public:
    FuzzWorld() {
        engine::Random::Global().Seed(1);
        engine::Screen::SetSize(1080, 1920);
        engine::UiRenderService::Of(world).SetRenderer(&renderer);
        canvas = engine::GameObject::CreateUI("canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        canvas->AddComponent<engine::GraphicRaycaster>();
    }

    const engine::DrawList& Frame() {
        world.Step(1.0 / 60.0);
        return renderer.last;
    }

    engine::RecordingRenderer renderer;  // outlives the world that draws into it
    engine::World world;
    engine::GameObject* canvas = nullptr;
};

}  // namespace spider::fuzz
