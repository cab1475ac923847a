/*
 * Turns a picture entry into a Texture through ImageCodec and gives each newly built one its own
 * id; a picture the codec rejects gives null.
 */
#include "engine/assets/Texture.h"

#include "engine/assets/ImageCodec.h"

#include <atomic>

namespace engine {
namespace {

std::uint64_t NextId() {
    // Atomic, so textures built on different threads still get distinct ids; counting starts at 1.
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1);
}

}  // namespace

std::shared_ptr<Texture> Texture::Decode(const AssetData& data) {
    auto image = ImageCodec::Decode(data.bytes, data.path);
    if (!image) return nullptr;
    return std::make_shared<Texture>(data.path, image->width, image->height, std::move(image->rgba));
}

Texture::Texture(std::string path, int width, int height, std::vector<std::uint8_t> rgba)
    : Asset(std::move(path)), width_(width), height_(height), rgba_(std::move(rgba)), id_(NextId()) {}

}  // namespace engine
