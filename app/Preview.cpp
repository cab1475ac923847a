#include "app/Preview.h"

#include "app/Messages.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/scene/template/TemplateLoader.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/GraphicRaycaster.h"

#include <filesystem>
#include <map>

namespace spider::app {

namespace {

// Samples nest their sections, files beside them: a template named by a
// plain file name is taken from the previewed file's folder when it is
// there, and from the packs otherwise.
class BesideFileResolver final : public engine::AssetResolver {
public:
    BesideFileResolver(std::filesystem::path folder, engine::AssetResolver& packs)
        : folder_(std::move(folder)), packs_(packs) {}

    engine::SpritePtr FindSprite(const std::string& name) override { return packs_.FindSprite(name); }
    engine::TexturePtr FindTexture(const std::string& name) override { return packs_.FindTexture(name); }
    std::shared_ptr<engine::Material> FindMaterial(const std::string& name) override {
        return packs_.FindMaterial(name);
    }
    engine::AudioClipPtr FindAudioClip(const std::string& name) override { return packs_.FindAudioClip(name); }
    std::string FontName(const std::string& name) override { return packs_.FontName(name); }
    engine::TemplatePtr FindTemplate(const std::string& name) override {
        const std::filesystem::path file = folder_ / name;
        const bool plain = !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "..";
        std::error_code ec;
        if (!plain || !std::filesystem::is_regular_file(file, ec)) return packs_.FindTemplate(name);
        auto [it, added] = beside_.try_emplace(name);
        if (added) it->second = engine::TemplateLoader::LoadFile(file.string());
        return it->second;
    }

private:
    std::filesystem::path folder_;
    engine::AssetResolver& packs_;
    std::map<std::string, engine::TemplatePtr> beside_;
};

}  // namespace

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
    BesideFileResolver beside(std::filesystem::path(templateFile).parent_path(), assets);
    engine::TemplateLoader loader(&beside);
    if (!loader.Instantiate(*tmpl, canvas->transform())) return fail("the template does not build");
    return std::unique_ptr<Preview>(new Preview());
}

}  // namespace spider::app
