/*
 * Reads the display's safe area and the banner's height afresh on each call, keeping no state.
 */
#include "ui_kit/ScreenSizeHelper.h"

#include "engine/platform/window/Screen.h"
#include "services/GoogleAdHelper.h"

namespace Tarnwick::Helpers {

engine::Rect ScreenSizeHelper::SafeArea() { return engine::Screen::safeArea(); }

float ScreenSizeHelper::ScreenOffsetTop() {
    // A 2000 pixel high screen whose safe area ends at y 1900 gives 100.
    return static_cast<float>(engine::Screen::height()) - engine::Screen::safeArea().yMax();
}

float ScreenSizeHelper::ScreenOffsetBottom() { return engine::Screen::safeArea().yMin(); }

float ScreenSizeHelper::GetHeightInPixels() { return ::GoogleAdHelper::Get()->GetHeightInPixels(); }

}  // namespace Tarnwick::Helpers
