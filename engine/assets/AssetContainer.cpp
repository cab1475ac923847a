/*
 * Loads assets by name through a cache. A name is resolved to an entry path, the type is checked
 * against the entry's kind, and a cache miss is decoded and stored. Sprites take their own route,
 * because they are built from a texture that this same cache holds.
 */
#include "engine/assets/AssetContainer.h"

#include "engine/assets/AssetData.h"
#include "engine/assets/AssetDecoders.h"
#include "engine/assets/PictureAssets.h"
#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<void> AssetContainer::LoadAsset(std::string_view name, AssetType type) {
    auto path = Resolve(name);
    if (!path) return nullptr;
    return LoadEntry(*path, type);
}

std::shared_ptr<void> AssetContainer::LoadEntry(const std::string& entryPath, AssetType type) {
    if (!TypeAcceptsKind(type, KindOfPath(entryPath))) return nullptr;
    // Held through the decode, so two threads asking for one asset do not decode it twice. The
    // mutex is recursive because decoding a sprite can call back into LoadEntry for its texture on
    // the same thread.
    std::lock_guard lock(mutex_);
    auto key = std::make_pair(entryPath, type);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    AssetDecoders::Decoder decode;
    if (type != AssetType::Sprite && !(decode = AssetDecoders::Find(type))) {
        // Not remembered: the layer that owns the type may register it later.
        Log::Warning(std::string("asset ") + entryPath + ": nothing decodes " + TypeName(type) + " yet");
        return nullptr;
    }
    auto asset = Decode(entryPath, type, decode);
    // A null result is stored as well, and later calls return it without another attempt.
    cache_[key] = asset;
    return asset;
}

std::shared_ptr<void> AssetContainer::Decode(const std::string& entryPath, AssetType type,
                                             const AssetDecoders::Decoder& decode) {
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
    return decode(data);
}

// Assets still held elsewhere stay alive; the next load decodes afresh, including entries that
// failed before.
void AssetContainer::ClearCache() {
    std::lock_guard lock(mutex_);
    cache_.clear();
}

}  // namespace engine
