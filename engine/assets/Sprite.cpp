/*
 * Builds the sprite asset that the UI draws from a picture entry. Decode gets the texture first
 * and gives null without one, then lets ReadSidecar replace the default border and pivot. The
 * sprite shares ownership of its texture and takes its size from it.
 */
#include "engine/assets/Sprite.h"

#include "engine/assets/Texture.h"
#include "engine/core/Log.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// A missing key is fine and keeps the defaults in out; a present one must be an array of exactly
// count finite numbers. A failure can leave out half filled.
bool ReadNumbers(const nlohmann::json& doc, const char* key, float* out, std::size_t count) {
    if (!doc.contains(key)) return true;
    const auto& a = doc[key];
    if (!a.is_array() || a.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!a[i].is_number()) return false;
        out[i] = a[i].get<float>();
        if (!std::isfinite(out[i])) return false;
    }
    return true;
}

// Reads the sidecar; a damaged one is reported and ignored, the picture stays usable.
void ReadSidecar(const AssetData& data, Sprite::Border& border, Sprite::Pivot& pivot) {
    if (!data.readEntry) return;
    auto bytes = data.readEntry(data.path + ".meta.json");
    if (!bytes) return;
    auto doc = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    // Parsing fills these locals, and border and pivot are set only once everything has passed, so
    // a half-valid sidecar changes nothing.
    float b[4] = {0, 0, 0, 0};
    float p[2] = {0.5f, 0.5f};
    if (doc.is_discarded() || !doc.is_object() || !ReadNumbers(doc, "border", b, 4) || !ReadNumbers(doc, "pivot", p, 2) ||
        b[0] < 0 || b[1] < 0 || b[2] < 0 || b[3] < 0) {
        Log::Warning("sprite " + data.path + ": its .meta.json is not valid; using no borders and a centred pivot");
        return;
    }
    border = {b[0], b[1], b[2], b[3]};
    pivot = {p[0], p[1]};
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Decode(const AssetData& data) {
    // The loader's texture function is preferred when there is one; otherwise the entry's own
    // bytes are decoded.
    std::shared_ptr<Texture> texture = data.texture ? data.texture() : Texture::Decode(data);
    if (!texture) return nullptr;
    Border border;
    Pivot pivot;
    ReadSidecar(data, border, pivot);
    return std::make_shared<Sprite>(data.path, std::move(texture), border, pivot);
}

Sprite::Sprite(std::string path, std::shared_ptr<Texture> texture, Border border, Pivot pivot)
    : Asset(std::move(path)), texture_(std::move(texture)), border_(border), pivot_(pivot) {}

// The constructor accepts a null texture, and such a sprite measures 0 by 0.
float Sprite::width() const { return texture_ ? static_cast<float>(texture_->width()) : 0.0f; }
float Sprite::height() const { return texture_ ? static_cast<float>(texture_->height()) : 0.0f; }

}  // namespace engine
