#include "engine/render/sdl/TtfFontLibrary.h"

#include "engine/core/Log.h"

#include <fstream>
#include <iterator>

namespace engine {

namespace {

std::vector<std::uint8_t> ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TtfFontLibrary::TtfFontLibrary() = default;
TtfFontLibrary::~TtfFontLibrary() = default;

bool TtfFontLibrary::RegisterFont(const std::string& name, std::vector<std::uint8_t> regular,
                                  std::vector<std::uint8_t> bold) {
    if (faces_.count(name)) {
        Log::Warning("font: '" + name + "' is already registered; keeping the first");
        return false;
    }
    auto face = TtfFontFace::Create(std::move(regular), std::move(bold));
    if (!face) {
        Log::Error("font: '" + name + "' is not a font that can be opened");
        return false;
    }
    faces_.emplace(name, std::move(face));
    return true;
}

const TtfFontFace* TtfFontLibrary::SystemDefault() const {
    if (!systemTried_) {
        systemTried_ = true;
        system_ = TtfFontFace::Create(ReadFile(kSystemRegular), ReadFile(kSystemBold));
        if (!system_) system_ = TtfFontFace::Create(ReadFile(kSystemRegular));
        if (!system_)
            Log::Error(std::string("font: no default font (") + kSystemRegular +
                       "); text gets fixed metrics and is not drawn. Install fonts-dejavu-core.");
    }
    return system_.get();
}

const TtfFontFace* TtfFontLibrary::TtfFace(const std::string& fontName) const {
    if (auto it = faces_.find(fontName); it != faces_.end()) return it->second.get();
    if (!fontName.empty() && fontName != defaultName_ && reportedMissing_.insert(fontName).second)
        Log::Warning("font: '" + fontName + "' is not registered; using the default font");
    if (auto it = faces_.find(defaultName_); it != faces_.end()) return it->second.get();
    return SystemDefault();
}

const FontFace& TtfFontLibrary::Face(const std::string& fontName) const {
    if (const TtfFontFace* face = TtfFace(fontName)) return *face;
    return fixed_;
}

}  // namespace engine
