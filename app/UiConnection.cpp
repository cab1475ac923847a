/*
 * Joins the world's UI services to the backend that draws them, and lets input scripts aim at
 * nodes by path instead of by pixel.
 */
#include "app/UiConnection.h"

#include "app/Backend.h"
#include "engine/render/sdl/TtfFontLibrary.h"
#include "engine/scene/World.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/canvas/UiRenderService.h"
#include "engine/ui/UiSystem.h"

namespace spider::app {

void ConnectUi(engine::World& world, Backend& backend) {
    engine::UiSystem::Of(world).SetFontLibrary(&backend.fonts());
    engine::UiRenderService::Of(world).SetRenderer(&backend);
    // Node paths in draw commands are for tests; the game does without them.
    engine::UiRenderService::Of(world).SetRecordSources(false);
    // Offscreen runs still build every frame, to catch a change that marked nothing.
    engine::UiRenderService::Of(world).SetCheckSkips(!backend.windowed());
}

// The path is looked up at each call, so a node made after the resolver is still found. A missing
// or inactive node, or one without a rect, gives nullopt. The world is held by reference and must
// outlive the resolver.
engine::InputScriptPlayer::PathResolver NodePathResolver(engine::World& world) {
    return [&world](const std::string& path) -> std::optional<engine::Vector2> {
        engine::GameObject* go = engine::UiDriver::FindOnTop(world, path, engine::NodePath::Start::Roots);
        if (!go || !go->activeInHierarchy()) return std::nullopt;
        auto* rect = go->rectTransform();
        if (!rect) return std::nullopt;
        engine::Canvas* canvas = engine::Canvas::Of(go->transform());
        engine::Camera* camera = canvas ? canvas->eventCamera() : nullptr;
        // The centre is the point to aim at; a node outside any canvas is measured with a null
        // camera.
        return engine::RectTransformUtility::ScreenRect(rect, camera).center();
    };
}

}  // namespace spider::app
