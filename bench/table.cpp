// The table's frame as the game draws it: the table scene opened from
// "play_scene.prefab" with its 104 card views, dealt a four-suit game, and
// the largest shipped template, with the shipped packs, built by the UI and
// drawn offscreen by the SDL renderer; and one frame of the table while the
// deal's tweens run.
#include "app/Preview.h"
#include "ShippedPackSetup.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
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
#include "engine/scene/template/TemplateLoader.h"
#include "engine/ui/canvas/Camera.h"
#include "engine/ui/events/PointerEventData.h"
#include "framework/FrameworkComponents.h"
#include "framework/GameData.h"
#include "framework/LoaderAssetResolver.h"
#include "framework/LoaderHelper.h"
#include "framework/MySceneManager.h"
#include "framework/ObjectsHelper.h"
#include "menus/MenuComponents.h"
#include "table/PlayScene.h"
#include "table/TableComponents.h"
#include "ui_kit/LocalizationComponents.h"
#include "ui_kit/UiKitComponents.h"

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

const std::string kHouseAd = SPIDER_SOURCE_DIR "/content/packs/local/assets/builds/local/house_ad.prefab";
const std::string kPacks = SPIDER_PACK_DIR;

// Drawn into an offscreen frame of the given size, or (size 0) into a window
// of its opening size: the table scene as the game opens it (no file), or
// one template on the reference canvas, as --preview shows it.
struct Scene {
    World world;
    TtfFontLibrary fonts;
    Tarnwick::Helpers::LoaderAssetResolver assets;
    ShippedPackSetup packs{std::string(kPacks).substr(0, std::string(kPacks).rfind('/'))};
    std::unique_ptr<spider::app::Preview> preview;
    PlayScene* table = nullptr;
    std::unique_ptr<OffscreenTarget> target;
    std::unique_ptr<Window> window;
    std::unique_ptr<SdlRenderer> renderer;
    DrawList list;
    std::string error;

    Scene(const std::string& file, int width, int height) {
        Log::SetConsoleEnabled(false);
        RegisterUiComponents();
        Tarnwick::UI::UIs::RegisterUiKitComponents();
        Tarnwick::Helpers::RegisterFrameworkComponents();
        Tarnwick::Localization::RegisterLocalizationComponents();
        RegisterTableComponents();
        RegisterMenuComponents();
        Random::Global().Seed(7);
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
        if (file.empty()) {
            OpenTable();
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
    ~Scene() { GameData::Unload(); }
    // The card views pooled, the table opened and started, a four-suit game dealt.
    void OpenTable() {
        GameData::Unload();
        GameData::Get().newPlayerTime = 11;
        GameData::Get().nextType = GameType::Hard;
        GameObject::Create("UI Camera")->AddComponent<Camera>();
        auto card = Tarnwick::Helpers::LoaderHelper::GetAsset<Template>("Poker_Vertical.prefab");
        TemplateLoader loader(&assets);
        for (int n = 0; card && n < PokerTable::kCards; ++n) {
            GameObject* view = loader.Instantiate(*card);
            view->SetName("V_Poker_" + std::to_string(n));
            Tarnwick::Helpers::ObjectsHelper<Transform>::Get()->DestroyObject(view->transform());
        }
        table = Tarnwick::ScenesManager::MySceneManager::GetDefault()->Navigation<PlayScene>(PlayScene::kTemplateName);
        if (!table) {
            error = "no table scene";
            renderer.reset();
            return;
        }
        table->OnStart();
        // The deal and the start-up notice are over after 4 s.
        for (int i = 0; i < 480; ++i) world.Step(1.0 / 120.0);
        if (table->table.CheckLinks() != "" || GameData::Get().gameState != GameState::Ready) {
            error = "the table did not deal";
            renderer.reset();
        }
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
};

void Report(benchmark::State& state, Scene& scene, long allocations) {
    state.counters["commands"] = double(scene.list.commands.size());
    state.counters["drawCalls"] = scene.renderer->stats().drawCalls;
    state.counters["allocs/frame"] = double(allocations) / double(state.iterations());
}

// The table at rest: the frame the player looks at most of the time.
void BM_TableFrame(benchmark::State& state) {
    Scene scene("", int(state.range(0)), int(state.range(1)));
    if (!scene.ok(state)) return;
    scene.Frame();
    const long before = gAllocations.load();
    for (auto _ : state) scene.Frame();
    Report(state, scene, gAllocations.load() - before);
}
BENCHMARK(BM_TableFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// Cards in flight: a column's worth of cards in the card layer, one in
// seven turned a little, sliding by a fraction of a pixel each frame.
constexpr int kMoving = 14;

void BM_TableFrameMoving(benchmark::State& state) {
    Scene scene("", int(state.range(0)), int(state.range(1)));
    if (!scene.ok(state)) return;
    Transform* layer = scene.table->table.poker_parent.get();
    std::vector<Transform*> cards;
    std::vector<Vector3> start;
    for (int k = 0; k < kMoving; ++k) {
        Transform* view = scene.table->table.PokerAt(k)->transform();
        view->SetParent(layer, true);
        if (k % 7 == 0) view->SetLocalEulerAngles({0, 0, float(k % 21 - 10)});
        cards.push_back(view);
        start.push_back(view->localPosition() + Vector3{0, -60.0f * float(k), 0});
    }
    scene.Frame();
    const long before = gAllocations.load();
    int step = 0;
    for (auto _ : state) {
        const float dx = 0.37f * float(++step % 100);
        for (int k = 0; k < kMoving; ++k) cards[k]->SetLocalPosition(start[k] + Vector3{dx, 0, 0});
        scene.Frame();
    }
    Report(state, scene, gAllocations.load() - before);
}
BENCHMARK(BM_TableFrameMoving)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// One frame of the table while a deal runs: the game's update (the deal's
// timeline, its flights and turns) and the draw list, not the drawing. A
// deal is started again whenever one has ended.
void BM_TableDealFrame(benchmark::State& state) {
    Scene scene("", 540, 960);
    if (!scene.ok(state)) return;
    scene.table->NewGame(NewGameType::FourSuit, true);
    long deals = 1;
    for (auto _ : state) {
        scene.world.Step(1.0 / 120.0);
        UiRenderService::Of(scene.world).Build(scene.list);
        if (GameData::Get().gameState == GameState::Ready) {
            state.PauseTiming();
            scene.table->NewGame(NewGameType::FourSuit, true);
            ++deals;
            state.ResumeTiming();
        }
    }
    state.counters["deals"] = double(deals);
    state.counters["commands"] = double(scene.list.commands.size());
}
BENCHMARK(BM_TableDealFrame)->Unit(benchmark::kMicrosecond);

// A tap that moves a run on the dealt table: the gate, the target choice,
// the relink and the flight's start, then the first frame of the flight
// (update and draw list). Between taps the table is put back from the
// record, untimed.
void BM_TableTapMove(benchmark::State& state) {
    Scene scene("", 540, 960);
    if (!scene.ok(state)) return;
    PlayScene& play = *scene.table;
    PokerTable& table = play.table;
    // A column's last card that another column takes.
    const auto movable = [&]() -> Poker* {
        for (int c = PokerTable::kFirstColumn; c < PokerTable::kPiles; ++c) {
            auto* last = static_cast<Poker*>(table.GetLast_Child_Obj(table.StackAt(c)));
            for (int t = PokerTable::kFirstColumn; t < PokerTable::kPiles; ++t)
                if (t != c && table.JudgePokerCanMoveIndex(last, t, false)) return last;
        }
        return nullptr;
    };
    if (!movable()) {
        state.SkipWithError("the dealt table has no move");
        return;
    }
    table.Poker_And_Stack_List_Save();
    const auto saved = *GameData::Get().poker_index_list;
    auto pool = Tarnwick::Helpers::ObjectsHelper<Transform>::Get();
    PointerEventData tap;
    for (auto _ : state) {
        Poker* card = movable();
        play.Btn_Poker_Click(card, tap);
        scene.world.Step(1.0 / 120.0);
        UiRenderService::Of(scene.world).Build(scene.list);
        state.PauseTiming();
        for (int i = 0; i < 120 && play.move_Count > 0; ++i) scene.world.Step(1.0 / 120.0);
        *GameData::Get().poker_index_list = saved;
        for (auto& view : table.poker_list) pool->DestroyObject(view->transform());
        table.poker_list.clear();
        table.ResetPokerStack();
        if (!table.ReadData()) {
            state.SkipWithError("the saved table did not read");
            return;
        }
        table.Set_Move_Area_PokerIsCanSelect();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TableTapMove)->Unit(benchmark::kMicrosecond);

// Rebuilding the dealt table from the player record with its card views
// painted from the theme's pictures, as a start with a saved game does.
void BM_TableReadData(benchmark::State& state) {
    Scene scene("", 540, 960);
    if (!scene.ok(state)) return;
    PokerTable& table = scene.table->table;
    table.Poker_And_Stack_List_Save();
    auto pool = Tarnwick::Helpers::ObjectsHelper<Transform>::Get();
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& card : table.poker_list) pool->DestroyObject(card->transform());
        table.poker_list.clear();
        table.ResetPokerStack();
        state.ResumeTiming();
        if (!table.ReadData()) {
            state.SkipWithError("the saved table did not read");
            return;
        }
    }
}
BENCHMARK(BM_TableReadData)->Unit(benchmark::kMicrosecond);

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
    Scene scene("", 0, 0);
    if (!scene.ok(state)) return;
    scene.Frame();
    for (auto _ : state) scene.Frame();
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(std::to_string(scene.renderer->Area().width) + "x" + std::to_string(scene.renderer->Area().height));
}
BENCHMARK(BM_TableWindowFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
