#pragma once
#include "engine/render/FontFace.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A face text may be measured and drawn with, and the name draw commands
// give the renderer to find the same face (empty: the built-in face).
struct FontRef {
    const FontFace* face = nullptr;
    std::string_view name;
    bool operator==(const FontRef&) const = default;
};

// Fonts by asset name. Game code registers them from pack bytes and picks
// the default; the text layer measures with them and falls back glyph by
// glyph through FallbackOrder. The app installs one (UiSystem::SetFontLibrary);
// a back-end only turns bytes into faces.
class FontLibrary {
public:
    FontLibrary() = default;
    virtual ~FontLibrary() = default;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // False (and a log line) for an empty name, a name already taken (faces
    // handed out stay valid, so a name is never re-bound) or regular bytes
    // that are no font. Without bold bytes bold is synthesised from regular.
    bool Register(const std::string& name, std::vector<std::uint8_t> regular, std::vector<std::uint8_t> bold = {});
    bool Has(std::string_view name) const { return faces_.find(name) != faces_.end(); }
    // The face of names that are not registered. An unknown name keeps the
    // current default: false, and one log line for that name.
    bool SetDefault(const std::string& name);
    // Empty while the built-in face is the default.
    const std::string& defaultName() const { return default_; }

    // The registered face, else the default (one log line per unknown name).
    const FontFace& Face(std::string_view name) const { return *Lookup(name).face; }
    // The faces to try, glyph by glyph, for text set in `name`: its own face
    // (as Face gives it), the default, then every registered face in the
    // order registered; none twice, never empty.
    std::vector<FontRef> FallbackOrder(std::string_view name) const;
    // Changes with every registration and default, so text lays out again.
    std::uint64_t version() const { return version_; }

protected:
    // Null when the bytes are no font this back-end opens.
    virtual std::unique_ptr<FontFace> MakeFace(std::vector<std::uint8_t> regular,
                                               std::vector<std::uint8_t> bold) const = 0;
    // The default until SetDefault names a registered font.
    virtual const FontFace& BuiltinFace() const = 0;

private:
    FontRef Lookup(std::string_view name) const;
    FontRef DefaultRef() const;
    void ReportUnknown(std::string_view name) const;

    std::map<std::string, std::unique_ptr<FontFace>, std::less<>> faces_;
    std::vector<FontRef> registered_;  // in registration order; names are the map's keys
    std::string default_;
    std::uint64_t version_ = 1;
    mutable std::set<std::string, std::less<>> reported_;
};

// Fixed metrics for every font (FixedFontFace), with no back-end behind it:
// headless worlds and tests. Any non-empty bytes register.
class FixedFontLibrary final : public FontLibrary {
protected:
    std::unique_ptr<FontFace> MakeFace(std::vector<std::uint8_t> regular, std::vector<std::uint8_t>) const override;
    const FontFace& BuiltinFace() const override { return face_; }

private:
    FixedFontFace face_;
};

}  // namespace engine
