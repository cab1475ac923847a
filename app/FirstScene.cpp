#include "app/FirstScene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "framework/SolitaireSplash.h"

namespace spider::app {
namespace {

// Shipped packs are read within the first frame; the rest is a margin.
constexpr int kFramesToLoad = 10;

}  // namespace

bool RunFirstScene(engine::World& world) {
    engine::GameObject* scene = world.CreateGameObject("SolitaireSplash", false);
    const engine::Handle<SolitaireSplash> splash(scene->AddComponent<SolitaireSplash>());
    for (int frame = 0; frame < kFramesToLoad && splash.get(); ++frame) world.Step(0.0);
    return !splash.get();
}

}  // namespace spider::app
