#pragma once
#include "engine/core/Result.h"

#include <memory>
#include <string>

namespace engine {
class World;
}  // namespace engine

namespace spider::app {

class ShippedAssets;

// One template alone on the reference canvas (1080 x 1920, scaled to the
// window), with the shipped packs for its pictures and fonts.
class Preview {
public:
    // ErrorCode::Invalid, with a message that names the file, when the file
    // is no template or the template does not build. Its pictures and fonts
    // come from the app's own packs, opened once for all its screens.
    static engine::Result<std::unique_ptr<Preview>> Load(engine::World& world, const std::string& templateFile,
                                                         ShippedAssets& assets);

private:
    Preview() = default;
};

}  // namespace spider::app
