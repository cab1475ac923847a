/*
 * Times whole world frames under a fixed tween load. Cards and sequences are built once before the
 * timed loop, so an iteration holds nothing but one 120 Hz step that advances every running tween.
 */
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

// Stands in for a graphic's colour until a fade has a real UI target.
struct Tint : Component {
    Color color = Color::white();
};

// 1,000 endless sequences, each moving and fading five cards at once:
// 10,000 tweens running every frame.
void BM_TweenFrame(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    World world;
    for (int s = 0; s < 1000; ++s) {
        Sequence seq = Sequence::Create();
        for (int k = 0; k < 5; ++k) {
            auto* go = world.CreateGameObject("card");
            auto* tint = go->AddComponent<Tint>();
            // Staggers the durations from 0.5 to 1.4 seconds so the tweens do not all end
            // together: s = 7, k = 4 gives 11 % 10 = 1, hence 0.6.
            float d = 0.5f + 0.1f * static_cast<float>((s + k) % 10);
            seq.Insert(0, DOLocalMove(go->transform(), {100.0f + k, 50.0f * k, 0}, d));
            // Getter and setter hold a bare pointer, so the component has to outlive the tween.
            seq.Insert(0, DOTo([tint] { return tint->color; }, [tint](const Color& c) { tint->color = c; },
                               Color::clear(), d)
                              .SetTarget(tint)
                              .SetEase(Ease::Linear));
        }
        seq.SetLoops(-1, LoopType::Yoyo);
    }
    // One step outside the timing keeps first-frame work out of the result.
    world.Step(1.0 / 120.0);
    for (auto _ : state) world.Step(1.0 / 120.0);
    state.SetLabel("10,000 tweens in 1,000 sequences, whole frame");
}
BENCHMARK(BM_TweenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
