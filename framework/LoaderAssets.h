#pragma once
#include "engine/scene/template/AssetResolver.h"

#include <set>
#include <string>

namespace engine {
class FontLibrary;
}

namespace Tarnwick::Helpers {

// What a template names (pictures, materials, sounds, nested templates)
// through the one asset lookup, LoaderHelper. A font a template names is
// registered, from the packs, with the current World's font library the
// first time it is met.
class LoaderAssets final : public engine::AssetResolver {
public:
    // The one instance every template loader of the game shares.
    static LoaderAssets& Shared();

    engine::SpritePtr FindSprite(const std::string& name) override;
    engine::TexturePtr FindTexture(const std::string& name) override;
    std::shared_ptr<engine::Material> FindMaterial(const std::string& name) override;
    engine::AudioClipPtr FindAudioClip(const std::string& name) override;
    engine::TemplatePtr FindTemplate(const std::string& name) override;
    std::string FontName(const std::string& name) override;

private:
    const engine::FontLibrary* library_ = nullptr;
    std::set<std::string, std::less<>> tried_;  // names looked for in library_
};

}  // namespace Tarnwick::Helpers
