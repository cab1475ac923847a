/*
 * Registers ThemeScene under its own name in the registry the caller passes.
 */
#include "themes/ThemeComponents.h"

#include "framework/FrameworkComponents.h"
#include "themes/ThemeScene.h"

void RegisterThemeComponents(engine::ComponentRegistry& registry) {
    Tarnwick::Helpers::RegisterScene<ThemeScene>("ThemeScene", registry);
}
