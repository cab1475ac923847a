#pragma once

namespace Tarnwick::Localization {

// Registers the components templates place for localised texts, sprites and
// fonts (and the image and arc label they feed) under their names.
void RegisterLocalizationComponents();

}  // namespace Tarnwick::Localization
