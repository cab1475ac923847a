#include "app/UiConnection.h"

#include "app/Backend.h"
#include "engine/render/sdl/TtfFontLibrary.h"
#include "engine/scene/World.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiRenderService.h"
#include "engine/ui/UiSystem.h"

namespace spider::app {

void ConnectUi(engine::World& world, Backend& backend) {
    engine::UiSystem::Of(world).SetFontLibrary(&backend.fonts());
    engine::UiRenderService::Of(world).SetRenderer(&backend);
    // Node paths in draw commands are for tests; the game does without them.
    engine::UiRenderService::Of(world).SetRecordSources(false);
}

namespace {

// "root/child/..." from the scene's roots: the first part names an active root.
engine::Transform* FindByPath(engine::World& world, const std::string& path) {
    auto slash = path.find('/');
    std::string rootName = path.substr(0, slash);
    for (engine::Transform* root : world.RootTransforms()) {
        engine::GameObject* go = root->gameObject();
        if (go->IsDestroying() || !go->activeInHierarchy() || go->name() != rootName) continue;
        if (slash == std::string::npos) return root;
        if (engine::Transform* t = root->Find(path.substr(slash + 1))) return t;
    }
    return nullptr;
}

}  // namespace

engine::InputScriptPlayer::PathResolver NodePathResolver(engine::World& world) {
    return [&world](const std::string& path) -> std::optional<engine::Vector2> {
        engine::Transform* t = FindByPath(world, path);
        if (!t || !t->gameObject()->activeInHierarchy()) return std::nullopt;
        auto* rect = t->gameObject()->rectTransform();
        if (!rect) return std::nullopt;
        engine::Canvas* canvas = engine::Canvas::Of(t);
        engine::Camera* camera = canvas ? canvas->eventCamera() : nullptr;
        return engine::RectTransformUtility::ScreenRect(rect, camera).center();
    };
}

}  // namespace spider::app
