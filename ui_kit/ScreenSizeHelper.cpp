#include "ui_kit/ScreenSizeHelper.h"

#include "engine/platform/window/Screen.h"

namespace Tarnwick::Helpers {
namespace {

// The advertising service's banner height; until that service answers here,
// the desktop's: no banner.
float BannerHeight() { return 0.0f; }

}  // namespace

engine::Rect ScreenSizeHelper::SafeArea() { return engine::Screen::safeArea(); }

float ScreenSizeHelper::ScreenOffsetTop() {
    return static_cast<float>(engine::Screen::height()) - engine::Screen::safeArea().yMax();
}

float ScreenSizeHelper::ScreenOffsetBottom() { return engine::Screen::safeArea().yMin(); }

float ScreenSizeHelper::GetHeightInPixels() { return BannerHeight(); }

}  // namespace Tarnwick::Helpers
