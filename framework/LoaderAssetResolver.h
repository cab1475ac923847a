#pragma once
#include "engine/scene/template/AssetResolver.h"

#include <memory>
#include <string>

namespace engine {
class World;
}

namespace Tarnwick::Helpers {

// What a template names (pictures, nested templates, sounds, materials)
// comes through the one asset lookup, as the template itself does. A font it
// names is registered from the packs with the current World's font library
// when first met.
class LoaderAssetResolver final : public engine::AssetResolver {
public:
    engine::SpritePtr FindSprite(const std::string& name) override;
    engine::TexturePtr FindTexture(const std::string& name) override;
    std::shared_ptr<engine::Material> FindMaterial(const std::string& name) override;
    engine::AudioClipPtr FindAudioClip(const std::string& name) override;
    engine::TemplatePtr FindTemplate(const std::string& name) override;
    std::string FontName(const std::string& name) override;

    // The one way a font reaches a world's font library: the font asset of
    // that name, registered unless the library has it. False when neither.
    static bool RegisterFont(engine::World& world, const std::string& name);
};

}  // namespace Tarnwick::Helpers
