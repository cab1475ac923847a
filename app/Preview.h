#pragma once
#include "engine/core/Result.h"

#include <memory>
#include <string>

namespace engine {
class AssetResolver;
class World;
}  // namespace engine

namespace spider::app {

// One template alone on the reference canvas (1080 x 1920, scaled to the
// window), with the loaded packs for its pictures, fonts and nested templates.
class Preview {
public:
    // ErrorCode::Invalid, with a message that names the file, when the file
    // is no template or the template does not build. What it names comes
    // through `assets`.
    static engine::Result<std::unique_ptr<Preview>> Load(engine::World& world, const std::string& templateFile,
                                                         engine::AssetResolver& assets);

private:
    Preview() = default;
};

}  // namespace spider::app
