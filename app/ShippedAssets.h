#pragma once

#include "engine/scene/template/AssetResolver.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {
class AssetPack;
class Template;
class FontLibrary;
}  // namespace engine

namespace spider::app {

// The shipped packs as the app's own screens see them (the template preview,
// the house-ad panel, and the templates they nest): every pack in the folder,
// searched in name order. Fonts a template names are registered with the
// font library from the packs as they are met.
class ShippedAssets final : public engine::AssetResolver {
public:
    ShippedAssets(const std::string& packFolder, engine::FontLibrary& fonts);
    ~ShippedAssets() override;

    // The packs shipped with the program: a folder beside the executable.
    static std::string ShippedFolder();
    // Whether the folder holds any pack.
    static bool Found(const std::string& packFolder);

    engine::SpritePtr FindSprite(const std::string& name) override;
    engine::TexturePtr FindTexture(const std::string& name) override;
    std::shared_ptr<engine::Material> FindMaterial(const std::string& name) override;
    std::string FontName(const std::string& name) override;
    engine::TemplatePtr FindTemplate(const std::string& name) override;
    std::size_t packCount() const { return packs_.size(); }

private:
    std::vector<std::shared_ptr<engine::AssetPack>> packs_;
    engine::FontLibrary& fonts_;
    std::set<std::string> fontsTried_;
};

}  // namespace spider::app
