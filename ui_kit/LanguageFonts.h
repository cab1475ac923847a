#pragma once
#include <string>

namespace engine {
class Text;
class World;
}  // namespace engine

namespace Tarnwick::Localization {

// Fonts named by the string tables, registered with a World's font library
// from their assets when first used.
class LanguageFonts {
public:
    // The font asset the current language is drawn in ("normal_font").
    static std::string Current();
    // Registers the font asset `name` unless the library has it; false when
    // there is no such asset (logged once per name).
    static bool Register(engine::World& world, const std::string& name);
    // Sets the label's font to `name` once it is registered; a font that
    // cannot be had leaves the label's font as it is.
    static void Apply(engine::Text& label, const std::string& name);
};

}  // namespace Tarnwick::Localization
