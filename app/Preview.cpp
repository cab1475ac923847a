#include "app/Preview.h"

#include "app/Messages.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/scene/template/TemplateLoader.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/GraphicRaycaster.h"

namespace spider::app {

engine::Result<std::unique_ptr<Preview>> Preview::Load(engine::World& world, const std::string& templateFile,
                                                       engine::AssetResolver& assets) {
    // The template loader says why only in its log, naming the file.
    HeldLog log;
    auto fail = [&](const char* otherwise) {
        return engine::Error{engine::ErrorCode::Invalid, log.Failed(templateFile + ": " + otherwise)};
    };
    engine::TemplatePtr tmpl = engine::TemplateLoader::LoadFile(templateFile);
    if (!tmpl) return fail("not a template");
    // The reference canvas the game's screens sit on; a template with a
    // canvas of its own nests inside it and keeps its own sorting.
    engine::GameObject* canvas = world.CreateGameObject("preview_canvas", true);
    // The scaler first, so the canvas is sized with its factor from the first frame.
    canvas->AddComponent<engine::CanvasScaler>();
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    engine::TemplateLoader loader(&assets);
    if (!loader.Instantiate(*tmpl, canvas->transform())) return fail("the template does not build");
    return std::unique_ptr<Preview>(new Preview());
}

}  // namespace spider::app
