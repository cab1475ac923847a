#pragma once

namespace engine {

// Registers the engine's UI components (Canvas, Image, Text, Button, ...) with
// their template properties in the ComponentRegistry. Start-up calls it once
// before any template is built; calling it again does nothing.
void RegisterUiComponents();

}  // namespace engine
