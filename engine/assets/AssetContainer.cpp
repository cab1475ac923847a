#include "engine/assets/AssetContainer.h"

#include "engine/assets/AssetData.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Font.h"
#include "engine/assets/Material.h"
#include "engine/assets/PictureAssets.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<void> AssetContainer::LoadAsset(std::string_view name, AssetType type) {
    auto path = Resolve(name);
    if (!path) return nullptr;
    return LoadEntry(*path, type);
}

std::shared_ptr<void> AssetContainer::LoadEntry(const std::string& entryPath, AssetType type) {
    if (!TypeAcceptsKind(type, KindOfPath(entryPath))) return nullptr;
    std::lock_guard lock(mutex_);
    auto key = std::make_pair(entryPath, type);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    auto asset = Decode(entryPath, type);
    cache_[key] = asset;
    return asset;
}

std::shared_ptr<void> AssetContainer::Decode(const std::string& entryPath, AssetType type) {
    AssetData data;
    data.path = entryPath;
    if (type == AssetType::Sprite) {
        // A sprite shares the texture of its picture, decoded once.
        data.texture = [this, entryPath] {
            return std::static_pointer_cast<Texture>(LoadEntry(entryPath, AssetType::Texture));
        };
        data.readEntry = [this](const std::string& path) -> std::optional<std::vector<std::uint8_t>> {
            auto resolved = Resolve(path);
            return resolved ? ReadEntry(*resolved) : std::nullopt;
        };
        return PictureAssets::DecodeSprite(data);
    }
    auto bytes = ReadEntry(entryPath);
    if (!bytes) {
        Log::Warning(std::string("asset ") + entryPath + " cannot be read as " + TypeName(type));
        return nullptr;
    }
    data.bytes = std::move(*bytes);
    switch (type) {
        case AssetType::TextAsset: return TextAsset::Decode(data);
        case AssetType::Texture: return PictureAssets::DecodeTexture(data);
        case AssetType::AudioClip: return AudioClip::Decode(data);
        case AssetType::Font: return Font::Decode(data);
        case AssetType::Template: return Template::Decode(data);
        case AssetType::Material: return Material::Decode(data);
        case AssetType::Sprite: break;
    }
    return nullptr;
}

void AssetContainer::ClearCache() {
    std::lock_guard lock(mutex_);
    cache_.clear();
}

}  // namespace engine
