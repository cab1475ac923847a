#pragma once
#include "engine/core/Result.h"
#include "engine/render/Texture.h"

#include <optional>
#include <string>

namespace engine {

// PNG files for screenshots and for checking them.
class PngFile {
public:
    // Writes RGBA pixels. Invalid for an image without its pixels; Io, with
    // the reason, when the file cannot be written.
    static Result<> Save(const Texture& image, const std::string& path);
    // Reads any PNG as RGBA; nullopt when the file is missing or not a PNG.
    static std::optional<Texture> Load(const std::string& path);
};

}  // namespace engine
