/*
 * Finds what a template names through LoaderHelper, and registers fonts as their names are met.
 * FontName returns its argument unchanged on every path; library_ and tried_ only keep a repeated
 * name from repeating the asset search.
 */
#include "framework/LoaderAssets.h"

#include "engine/assets/Font.h"
#include "engine/render/FontLibrary.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"
#include "framework/LoaderHelper.h"

namespace Tarnwick::Helpers {

LoaderAssets& LoaderAssets::Shared() {
    static LoaderAssets assets;
    return assets;
}

engine::SpritePtr LoaderAssets::FindSprite(const std::string& name) { return LoaderHelper::GetAsset<engine::Sprite>(name); }

engine::TexturePtr LoaderAssets::FindTexture(const std::string& name) {
    return LoaderHelper::GetAsset<engine::Texture>(name);
}

std::shared_ptr<engine::Material> LoaderAssets::FindMaterial(const std::string& name) {
    return LoaderHelper::GetAsset<engine::Material>(name);
}

engine::AudioClipPtr LoaderAssets::FindAudioClip(const std::string& name) {
    return LoaderHelper::GetAsset<engine::AudioClip>(name);
}

engine::TemplatePtr LoaderAssets::FindTemplate(const std::string& name) {
    return LoaderHelper::GetAsset<engine::Template>(name);
}

std::string LoaderAssets::FontName(const std::string& name) {
    engine::World* world = engine::World::CurrentOrNull();
    // Leaves before tried_ is touched, so a name met while there is no World can still be looked
    // for later.
    if (name.empty() || !world) return name;
    engine::FontLibrary& fonts = engine::UiSystem::Of(*world).fonts();
    // tried_ holds for one library only; when another takes its place the names must be looked for
    // again.
    if (&fonts != library_) {
        library_ = &fonts;
        tried_.clear();
    }
    // Each name is looked for once per library; one without a font keeps the default face.
    if (fonts.Has(name) || !tried_.insert(name).second) return name;
    if (auto font = LoaderHelper::GetAsset<engine::Font>(name)) fonts.Register(name, font->bytes());
    return name;
}

}  // namespace Tarnwick::Helpers
