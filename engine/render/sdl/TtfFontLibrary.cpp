/*
 * Turns font bytes into faces through TtfFontFace::Create. The built-in face is read from disk on
 * first request and kept; when that fails, fixed metrics take its place.
 */
#include "engine/render/sdl/TtfFontLibrary.h"

#include "engine/core/Log.h"

#include <fstream>
#include <iterator>

namespace engine {

namespace {

// A file that cannot be opened gives an empty vector, which for the bold file means the same as
// having none.
std::vector<std::uint8_t> ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TtfFontLibrary::TtfFontLibrary() = default;
TtfFontLibrary::~TtfFontLibrary() = default;

std::unique_ptr<FontFace> TtfFontLibrary::MakeFace(std::vector<std::uint8_t> regular,
                                                   std::vector<std::uint8_t> bold) const {
    return TtfFontFace::Create(std::move(regular), std::move(bold));
}

const FontFace& TtfFontLibrary::BuiltinFace() const {
    if (!systemTried_) {
        // Set before loading, so a failed load is logged once and the disk is not read again on
        // later calls.
        systemTried_ = true;
        system_ = TtfFontFace::Create(ReadFile(kSystemRegular), ReadFile(kSystemBold));
        // Second try with the regular bytes alone, so unusable bold data does not cost the regular
        // face as well.
        if (!system_) system_ = TtfFontFace::Create(ReadFile(kSystemRegular));
        if (!system_)
            Log::Error(std::string("font: no default font (") + kSystemRegular +
                       "); text gets fixed metrics and is not drawn. Install fonts-dejavu-core.");
    }
    if (system_) return *system_;
    return fixed_;
}

const TtfFontFace* TtfFontLibrary::TtfFace(std::string_view fontName) const {
    // Every face but the fixed one comes from MakeFace or the system file.
    return dynamic_cast<const TtfFontFace*>(&Face(fontName));
}

}  // namespace engine
