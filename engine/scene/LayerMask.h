#pragma once
#include <string_view>

namespace engine {

// Render layers by name. The engine knows the built-in names only:
// "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4, "UI" 5.
class LayerMask {
public:
    // The layer number of a name (exact letter case), or -1.
    static int NameToLayer(std::string_view name);
};

}  // namespace engine
