#pragma once
#include "engine/render/Texture.h"

#include <optional>
#include <string>

namespace engine {

// PNG files for screenshots and for checking them.
class PngFile {
public:
    // Writes RGBA pixels; false with the reason in error on failure.
    static bool Save(const Texture& image, const std::string& path, std::string* error = nullptr);
    // Reads any PNG as RGBA; nullopt when the file is missing or not a PNG.
    static std::optional<Texture> Load(const std::string& path);
};

}  // namespace engine
