/*
 * Times one world step over a large object tree in which a quarter of the objects turn every
 * frame. The tree is built level by level before timing, and the objects made in one pass become
 * the parents of the next.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

struct Spinner : Component {
    float angle = 0;
    void Update() override {
        angle += 1.0f;
        transform()->SetLocalEulerAngles({0, 0, angle});
    }
};

// 2,000 objects in a tree 4 deep, 500 of them with an Update component.
void BM_WorldStep(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    World world;
    std::vector<Transform*> level{nullptr};
    int made = 0;
    while (made < 2000) {
        std::vector<Transform*> next;
        for (Transform* parent : level) {
            // The count is checked here too, so the last level stops partway: 8, 64 and 512
            // objects, then the remaining 1,416.
            for (int i = 0; i < 8 && made < 2000; ++i, ++made) {
                auto* go = world.CreateGameObject("n" + std::to_string(made));
                if (parent) go->transform()->SetParent(parent, false);
                if (made % 4 == 0) go->AddComponent<Spinner>();
                next.push_back(go->transform());
            }
        }
        level = std::move(next);
    }
    for (auto _ : state) world.Step(1.0 / 120.0);
    state.SetLabel("2000 objects, 500 updating");
}
BENCHMARK(BM_WorldStep)->Unit(benchmark::kMicrosecond);

}  // namespace
