#pragma once
#include "engine/scene/template/AssetResolver.h"

#include <memory>
#include <string>

namespace Tarnwick::Helpers {

// What a template names (pictures, nested templates, sounds, materials)
// comes through the one asset lookup, as the template itself does.
class LoaderAssetResolver final : public engine::AssetResolver {
public:
    engine::SpritePtr FindSprite(const std::string& name) override;
    engine::TexturePtr FindTexture(const std::string& name) override;
    std::shared_ptr<engine::Material> FindMaterial(const std::string& name) override;
    engine::AudioClipPtr FindAudioClip(const std::string& name) override;
    engine::TemplatePtr FindTemplate(const std::string& name) override;
};

}  // namespace Tarnwick::Helpers
