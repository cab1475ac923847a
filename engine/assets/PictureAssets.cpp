/*
 * Turns encoded picture entries into the renderer's textures and sprites. DecodeTexture decodes
 * the pixels and leaves the texture a way to decode them again. DecodeSprite gets a texture, wraps
 * it in a sprite named after the file, and lets ReadSidecar set borders and pivot last. A picture
 * that cannot be decoded gives null; a bad sidecar only costs its own settings.
 */
#include "engine/assets/PictureAssets.h"

#include "engine/assets/ImageCodec.h"
#include "engine/assets/PackIndex.h"
#include "engine/core/Log.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

std::string NameOf(const std::string& path) { return std::string(PackIndex::WithoutExtension(PackIndex::FileName(path))); }

// A missing key counts as success and leaves the defaults in out. A key that is present must hold
// exactly count finite numbers; on failure out may be partly overwritten.
bool ReadNumbers(const nlohmann::json& doc, const char* key, float* out, std::size_t count) {
    auto it = doc.find(key);
    if (it == doc.end()) return true;
    if (!it->is_array() || it->size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!(*it)[i].is_number()) return false;
        out[i] = (*it)[i].get<float>();
        if (!std::isfinite(out[i])) return false;
    }
    return true;
}

void ReadSidecar(const AssetData& data, Sprite& sprite) {
    if (!data.readEntry) return;
    auto bytes = data.readEntry(data.path + ".meta.json");
    if (!bytes) return;
    // With exceptions turned off, broken JSON comes back as a discarded value, which is tested
    // below.
    auto doc = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    // Values go into locals first, so a valid border beside a bad pivot does not reach the sprite.
    float border[4] = {0, 0, 0, 0};
    float pivot[2] = {0.5f, 0.5f};
    if (doc.is_discarded() || !doc.is_object() || !ReadNumbers(doc, "border", border, 4) ||
        !ReadNumbers(doc, "pivot", pivot, 2) || border[0] < 0 || border[1] < 0 || border[2] < 0 || border[3] < 0) {
        Log::Warning("sprite " + data.path + ": its .meta.json is not valid; using no borders and a centred pivot");
        return;
    }
    for (int i = 0; i < 4; ++i) sprite.border[i] = border[i];
    sprite.pivot = {pivot[0], pivot[1]};
}

}  // namespace

std::shared_ptr<Texture> PictureAssets::DecodeTexture(const AssetData& data) {
    auto image = ImageCodec::Decode(data.bytes, data.path);
    if (!image) return nullptr;
    auto texture = std::make_shared<Texture>();
    texture->width = image->width;
    texture->height = image->height;
    texture->rgba = std::move(image->rgba);
    texture->name = NameOf(data.path);
    // The encoded bytes are a fraction of the pixels: kept, so the pixels can go once uploaded.
    texture->redecode = [encoded = std::make_shared<const std::vector<std::uint8_t>>(data.bytes), path = data.path] {
        // Works from its own copy of the encoded bytes, since data may be gone by then. Copies of
        // this function share that one buffer, and a failed decode gives an empty vector.
        auto again = ImageCodec::Decode(*encoded, path);
        return again ? std::move(again->rgba) : std::vector<std::uint8_t>();
    };
    return texture;
}

std::shared_ptr<Sprite> PictureAssets::DecodeSprite(const AssetData& data) {
    // A loader that supplies a texture function decides which texture is used; otherwise the
    // picture is decoded here.
    std::shared_ptr<Texture> texture = data.texture ? data.texture() : DecodeTexture(data);
    if (!texture) return nullptr;
    auto sprite = Sprite::Create(NameOf(data.path), texture);
    ReadSidecar(data, *sprite);
    return sprite;
}

}  // namespace engine
