#pragma once

namespace Tarnwick::Helpers {

// Registers the interface kit's component types that templates may carry;
// start-up calls it once, before any template is built.
void RegisterUiKitComponents();

}  // namespace Tarnwick::Helpers
