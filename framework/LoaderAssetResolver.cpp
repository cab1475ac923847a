#include "framework/LoaderAssetResolver.h"

#include "framework/LoaderHelper.h"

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

}  // namespace Tarnwick::Helpers
