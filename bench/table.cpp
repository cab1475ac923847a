// The table's frame as the game will draw it: the stand-in table template
// (bench/fixtures/stand_in_table.prefab, 104 card views of six pictures, 23
// pile bases) and the largest shipped template, with the shipped packs,
// built by the UI and drawn offscreen by the SDL renderer.
#include "app/Preview.h"
#include "ShippedPackSetup.h"

#include "engine/core/Log.h"
#include "engine/platform/window/Screen.h"
#include "engine/platform/window/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/sdl/OffscreenTarget.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/render/sdl/TtfFontLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/canvas/UiRenderService.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTemplateTypes.h"
#include "framework/LoaderAssetResolver.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

// Every allocation counts, SDL's and the C++ library's (operator new calls
// malloc), so the benchmark shows what a frame allocates.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* malloc(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
}

using namespace engine;

namespace {

const std::string kTable = SPIDER_SOURCE_DIR "/bench/fixtures/stand_in_table.prefab";
const std::string kHouseAd = SPIDER_SOURCE_DIR "/content/packs/local/assets/builds/local/house_ad.prefab";
const std::string kPacks = SPIDER_PACK_DIR;

// One template on the reference canvas, as --preview shows it, drawn into an
// offscreen frame of the given size, or (size 0) into a window of its
// opening size.
struct Scene {
    World world;
    TtfFontLibrary fonts;
    Tarnwick::Helpers::LoaderAssetResolver assets;
    ShippedPackSetup packs{std::string(kPacks).substr(0, std::string(kPacks).rfind('/'))};
    std::unique_ptr<spider::app::Preview> preview;
    std::unique_ptr<OffscreenTarget> target;
    std::unique_ptr<Window> window;
    std::unique_ptr<SdlRenderer> renderer;
    DrawList list;
    std::string error;

    Scene(const std::string& file, int width, int height) {
        Log::SetConsoleEnabled(false);
        RegisterUiComponents();
        if (width > 0) {
            auto made = OffscreenTarget::Create(width, height);
            if (!made) { Fail(made.error()); return; }
            target = std::move(made).value();
        } else {
            auto made = Window::Open({});
            if (!made) { Fail(made.error()); return; }
            window = std::move(made).value();
        }
        renderer = std::make_unique<SdlRenderer>(target ? target->renderer() : window->renderer(), fonts);
        Screen::SetSize(renderer->Area().width, renderer->Area().height);
        UiSystem::Of(world).SetFontLibrary(&fonts);
        UiRenderService::Of(world).SetRecordSources(false);
        if (!packs.Load(world)) {
            error = "the shipped packs do not load";
            renderer.reset();
            return;
        }
        auto loaded = spider::app::Preview::Load(world, file, assets);
        if (!loaded) {
            renderer.reset();
            Fail(loaded.error());
            return;
        }
        preview = std::move(loaded).value();
        world.Step(1.0 / 120.0);  // layout settles
    }
    void Fail(const Error& e) { error = e.message; }
    bool ok(benchmark::State& state) {
        if (renderer) return true;
        state.SkipWithError(error.c_str());
        return false;
    }
    void Frame() {
        UiRenderService::Of(world).Build(list);
        renderer->Render(list);
        renderer->Present();
    }
    Transform* Find(const std::string& path) {
        for (Transform* root : world.RootTransforms())
            if (Transform* t = root->Find(path)) return t;
        return nullptr;
    }
};

void Report(benchmark::State& state, Scene& scene, long allocations) {
    state.counters["commands"] = double(scene.list.commands.size());
    state.counters["drawCalls"] = scene.renderer->stats().drawCalls;
    state.counters["allocs/frame"] = double(allocations) / double(state.iterations());
}

// The table at rest: the frame the player looks at most of the time.
void BM_TableFrame(benchmark::State& state) {
    Scene scene(kTable, int(state.range(0)), int(state.range(1)));
    if (!scene.ok(state)) return;
    scene.Frame();
    const long before = gAllocations.load();
    for (auto _ : state) scene.Frame();
    Report(state, scene, gAllocations.load() - before);
}
BENCHMARK(BM_TableFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// Cards in flight: one card in seven turned a little, and a column's worth
// of cards sliding by a fraction of a pixel each frame.
constexpr std::size_t kMovingFirst = 50, kMoving = 14;

void BM_TableFrameMoving(benchmark::State& state) {
    Scene scene(kTable, int(state.range(0)), int(state.range(1)));
    if (!scene.ok(state)) return;
    Transform* cards = scene.Find("stand_in_table(Clone)/cards");
    if (!cards || cards->children().size() < kMovingFirst + kMoving) {
        state.SkipWithError("no cards");
        return;
    }
    for (std::size_t i = 0; i < cards->children().size(); i += 7)
        cards->children()[i]->SetLocalEulerAngles({0, 0, float(int(i % 21) - 10)});
    std::vector<Vector3> start;
    for (std::size_t i = kMovingFirst; i < kMovingFirst + kMoving; ++i)
        start.push_back(cards->children()[i]->localPosition());
    scene.Frame();
    const long before = gAllocations.load();
    int step = 0;
    for (auto _ : state) {
        const float dx = 0.37f * float(++step % 100);
        for (std::size_t i = 0; i < kMoving; ++i)
            cards->children()[kMovingFirst + i]->SetLocalPosition(start[i] + Vector3{dx, 0, 0});
        scene.Frame();
    }
    Report(state, scene, gAllocations.load() - before);
}
BENCHMARK(BM_TableFrameMoving)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// The largest shipped template (the house advertisement) over an empty table.
void BM_LargestTemplateFrame(benchmark::State& state) {
    Scene scene(kHouseAd, int(state.range(0)), int(state.range(1)));
    if (!scene.ok(state)) return;
    scene.Frame();
    const long before = gAllocations.load();
    for (auto _ : state) scene.Frame();
    Report(state, scene, gAllocations.load() - before);
}
BENCHMARK(BM_LargestTemplateFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// The table in a window of its opening size, shown each frame (no vsync):
// needs a display (xvfb-run will do); SDL_RENDER_DRIVER=software or opengl
// picks the renderer to compare.
void BM_TableWindowFrame(benchmark::State& state) {
    Scene scene(kTable, 0, 0);
    if (!scene.ok(state)) return;
    scene.Frame();
    for (auto _ : state) scene.Frame();
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(std::to_string(scene.renderer->Area().width) + "x" + std::to_string(scene.renderer->Area().height));
}
BENCHMARK(BM_TableWindowFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
