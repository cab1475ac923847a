/*
 * Measures three UI costs: finding what lies under a moving pointer, laying out a grid and
 * building the draw list. The pointer and draw list benchmarks share one generated screen, while
 * the grid has its own canvas. All three set the screen size, create the world, build the objects
 * and step one frame before timing, so the loops work on a screen that has already been through a
 * frame.
 */
#include "engine/core/Log.h"
#include "engine/platform/window/Input.h"
#include "engine/platform/window/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/canvas/UiRenderService.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

// Places a child by a plain rectangle. With both anchors on the parent's (0, 0) corner the size
// delta is the actual size, and with the pivot there too the anchored position is the offset
// between the two corners.
GameObject* UiChild(GameObject* parent, const std::string& name, Rect r) {
    auto* go = GameObject::CreateUI(name);
    go->transform()->SetParent(parent->transform(), false);
    auto* rt = go->rectTransform();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({r.width, r.height});
    rt->SetAnchoredPosition({r.x, r.y});
    return go;
}

// 10 canvases of 30 objects each: panels holding buttons with labels, spread
// over a 1080 x 1920 screen so a pointer finds a few overlapping hits.
void BuildScreen() {
    for (int c = 0; c < 10; ++c) {
        auto* canvas = GameObject::CreateUI("canvas" + std::to_string(c));
        // Distinct sorting orders, 0 to 90, give overlapping canvases a definite front-to-back
        // order.
        canvas->AddComponent<Canvas>()->SetSortingOrder(c * 10);
        canvas->AddComponent<CanvasScaler>();
        canvas->AddComponent<GraphicRaycaster>();
        for (int p = 0; p < 10; ++p) {
            // Scatters the panels repeatably, without random numbers: c = 3, p = 4 gives x = 1135
            // % 900 = 235 and y = 2075 % 1700 = 375. The limits leave room for the 180 x 220
            // panel, since 899 + 180 and 1699 + 220 stay within 1080 and 1920.
            float x = static_cast<float>((c * 97 + p * 211) % 900), y = static_cast<float>((c * 173 + p * 389) % 1700);
            auto* panel = UiChild(canvas, "panel" + std::to_string(p), {x, y, 180, 220});
            panel->AddComponent<Image>();
            auto* button = UiChild(panel, "button", {10, 10, 160, 80});
            button->AddComponent<Image>();
            button->AddComponent<Button>();
            auto* label = UiChild(button, "label", {0, 0, 160, 80});
            label->AddComponent<Text>()->SetText("Play");
            // The label covers its whole button, so it is taken out of raycasts and the button's
            // own image takes the hit.
            label->GetComponent<Text>()->SetRaycastTarget(false);
        }
    }
}

void BM_RaycastPointerEvent(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Screen::SetSize(1080, 1920);
    World world;
    BuildScreen();
    world.Step(1.0 / 60);
    auto& es = EventSystem::Of(world);
    InputEvent move{InputEvent::Type::PointerMove, {}, {}, KeyCode::None, {}};
    int i = 0;
    for (auto _ : state) {
        // Walks the pointer over the screen in a fixed pattern: i = 30 gives (1110 % 1080, 2730 %
        // 1920) = (30, 810). The positions repeat only after 17,280 events, so successive events
        // do not test the same spot.
        move.position = {static_cast<float>((i * 37) % 1080), static_cast<float>((i * 91) % 1920)};
        es.ProcessEvent(move);
        ++i;
    }
    state.SetLabel("300 objects on 10 canvases, one pointer move each");
}
BENCHMARK(BM_RaycastPointerEvent)->Unit(benchmark::kMicrosecond);

void BM_GridLayoutRebuild(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Screen::SetSize(1080, 1920);
    World world;
    auto* canvas = GameObject::CreateUI("canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    auto* gridGo = UiChild(canvas, "grid", {0, 0, 1080, 1920});
    auto* grid = gridGo->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 100});
    grid->SetSpacing({8, 8});
    for (int i = 0; i < 100; ++i) UiChild(gridGo, "cell" + std::to_string(i), {0, 0, 10, 10})->AddComponent<Image>();
    world.Step(1.0 / 60);
    float size = 100;
    for (auto _ : state) {
        size = size == 100 ? 104 : 100;  // every rebuild moves every cell
        grid->SetCellSize({size, size});
        // No world step runs in this loop, so the layout has to be forced for its cost to fall
        // inside the iteration.
        LayoutRebuilder::ForceRebuildLayoutImmediate(gridGo->rectTransform());
    }
    state.SetLabel("100-item grid");
}
BENCHMARK(BM_GridLayoutRebuild)->Unit(benchmark::kMicrosecond);

void BM_BuildDrawList(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Screen::SetSize(1080, 1920);
    World world;
    BuildScreen();
    world.Step(1.0 / 60);
    auto& render = UiRenderService::Of(world);
    // Runs once with argument 0 and once with 1, so the two results show what recording the node
    // paths costs.
    render.SetRecordSources(state.range(0) != 0);
    DrawList list;
    for (auto _ : state) {
        render.Build(list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.SetLabel(state.range(0) ? "300 objects, with node paths" : "300 objects, no node paths");
}
BENCHMARK(BM_BuildDrawList)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
