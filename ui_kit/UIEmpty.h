#pragma once
#include "engine/ui/canvas/EmptyGraphic.h"

namespace Tarnwick::UI::UIs {

// An invisible touch area: it draws nothing and catches the pointer over its
// whole rectangle while its raycast-target flag is on; switched off, presses
// go through to what lies below (the table switches it to debounce input).
class UIEmpty : public engine::EmptyGraphic {};

}  // namespace Tarnwick::UI::UIs
