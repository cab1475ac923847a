#pragma once
#include "ui_kit/UIForceRenderRate.h"

namespace Hollisk::Debuger {

// The debug tools' frame-rate read-out: the interface kit's, under the name
// the older templates use.
class UIForceRenderRate : public Tarnwick::UI::UIs::UIForceRenderRate {};

}  // namespace Hollisk::Debuger
