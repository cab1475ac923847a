#pragma once
#include "engine/render/FontFace.h"
#include "engine/render/sdl/TtfFontFace.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

// Fonts by asset name, from TTF bytes. A name that was never registered
// gets the default font: the one named by SetDefaultFont, else DejaVu Sans
// from the system (fonts-dejavu-core), else fixed metrics with no glyphs.
class TtfFontLibrary final : public FontLibrary {
public:
    static constexpr const char* kSystemRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kSystemBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    TtfFontLibrary();
    ~TtfFontLibrary() override;

    // False (and a log line) when the bytes are no font, or the name is taken:
    // faces handed out earlier stay valid, so a name is never re-bound.
    bool RegisterFont(const std::string& name, std::vector<std::uint8_t> regular,
                      std::vector<std::uint8_t> bold = {});
    bool HasFont(const std::string& name) const { return faces_.count(name) != 0; }
    void SetDefaultFont(const std::string& name) { defaultName_ = name; }

    const FontFace& Face(const std::string& fontName) const override;
    // The TrueType face behind a name, or null when only fixed metrics are left.
    const TtfFontFace* TtfFace(const std::string& fontName) const;

private:
    const TtfFontFace* SystemDefault() const;

    std::map<std::string, std::unique_ptr<TtfFontFace>, std::less<>> faces_;
    std::string defaultName_;
    mutable std::unique_ptr<TtfFontFace> system_;
    mutable bool systemTried_ = false;
    mutable std::set<std::string, std::less<>> reportedMissing_;
    FixedFontFace fixed_;
};

}  // namespace engine
