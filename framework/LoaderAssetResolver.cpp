/*
 * Answers a template's asset requests by passing each name to LoaderHelper with the asset type
 * that the request calls for. Fonts take a longer path: FontName gives the name back unchanged
 * and, on the way, has RegisterFont put the font's bytes into the current World's library under
 * that same name.
 */
#include "framework/LoaderAssetResolver.h"

#include "engine/assets/AssetPack.h"
#include "engine/assets/Font.h"
#include "engine/assets/PackRegistry.h"
#include "engine/render/FontLibrary.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"
#include "framework/LoaderHelper.h"

#include <vector>

namespace Tarnwick::Helpers {

engine::SpritePtr LoaderAssetResolver::FindSprite(const std::string& name) {
    return LoaderHelper::GetAsset<engine::Sprite>(name);
}

engine::TexturePtr LoaderAssetResolver::FindTexture(const std::string& name) {
    return LoaderHelper::GetAsset<engine::Texture>(name);
}

std::shared_ptr<engine::Material> LoaderAssetResolver::FindMaterial(const std::string& name) {
    return LoaderHelper::GetAsset<engine::Material>(name);
}

engine::AudioClipPtr LoaderAssetResolver::FindAudioClip(const std::string& name) {
    return LoaderHelper::GetAsset<engine::AudioClip>(name);
}

engine::TemplatePtr LoaderAssetResolver::FindTemplate(const std::string& name) {
    return LoaderHelper::GetAsset<engine::Template>(name);
}

// A name no asset holds a font for is left to the font library, which says
// so once when a label is set in it.
std::string LoaderAssetResolver::FontName(const std::string& name) {
    // Without a World there is no library to register with; the name still goes back as it came.
    if (engine::World* world = engine::World::CurrentOrNull()) RegisterFont(*world, name);
    return name;
}

bool LoaderAssetResolver::RegisterFont(engine::World& world, const std::string& name) {
    if (name.empty()) return false;
    engine::FontLibrary& fonts = engine::UiSystem::Of(world).fonts();
    if (fonts.Has(name)) return true;
    // Fonts come in packs only.
    std::vector<std::string> packs;
    for (const auto& pack : engine::PackRegistry::Global().All()) packs.push_back(pack->name());
    // Listing all the packs selects the overload that compares file names and does not fall back
    // to the built-in resources.
    const auto font = LoaderHelper::GetAsset<engine::Font>(packs, name);
    return font && fonts.Register(name, font->bytes());
}

}  // namespace Tarnwick::Helpers
