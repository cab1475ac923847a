#pragma once
#include "engine/core/Result.h"

#include <memory>
#include <string>

namespace engine {
class FontLibrary;
class World;
}  // namespace engine

namespace spider::app {

// One template alone on the reference canvas (1080 x 1920, scaled to the
// window), with the shipped packs for its pictures and fonts.
class Preview {
public:
    ~Preview();
    // ErrorCode::Invalid, with a message that names the file, when the file
    // is no template or the template does not build.
    static engine::Result<std::unique_ptr<Preview>> Load(engine::World& world, const std::string& templateFile,
                                                         const std::string& packFolder, engine::FontLibrary& fonts);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace spider::app
