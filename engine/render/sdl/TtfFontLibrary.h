#pragma once
#include "engine/render/FontLibrary.h"
#include "engine/render/sdl/TtfFontFace.h"

#include <memory>
#include <string_view>

namespace engine {

// Fonts from TTF/OTF bytes, measured and drawn by SDL_ttf. Until a default
// is set, DejaVu Sans from the system (fonts-dejavu-core) is the built-in
// face; without it, fixed metrics and no glyphs.
class TtfFontLibrary final : public FontLibrary {
public:
    static constexpr const char* kSystemRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kSystemBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    TtfFontLibrary();
    ~TtfFontLibrary() override;

    // The TrueType face behind a name (as Face finds it), or null when only
    // fixed metrics are left. Draw commands name the face their glyphs were
    // measured with, so the renderer draws with that same face.
    const TtfFontFace* TtfFace(std::string_view fontName) const;

protected:
    std::unique_ptr<FontFace> MakeFace(std::vector<std::uint8_t> regular,
                                       std::vector<std::uint8_t> bold) const override;
    const FontFace& BuiltinFace() const override;

private:
    mutable std::unique_ptr<TtfFontFace> system_;
    mutable bool systemTried_ = false;
    FixedFontFace fixed_;
};

}  // namespace engine
