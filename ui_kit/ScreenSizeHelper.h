#pragma once
#include "engine/core/Rect.h"

namespace Tarnwick::Helpers {

// Screen measures other screens lay themselves out by, in screen pixels
// unless said otherwise.
class ScreenSizeHelper {
public:
    static engine::Rect SafeArea();
    // The screen height above the safe area's top edge.
    static float ScreenOffsetTop();
    // The safe area's bottom edge.
    static float ScreenOffsetBottom();
    // The banner advertisement's height in reference units (0 without one).
    static float GetHeightInPixels();
};

}  // namespace Tarnwick::Helpers
