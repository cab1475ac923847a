#pragma once
#include "engine/core/Event.h"

namespace Tarnwick::ScreenOrientations {

// The orientation family every layout decision reads.
enum class TarnwickOrientation { Portrait = 0, Landscape = 1 };

// Carries the new family when it changes.
using ScreenOrientationEvent = engine::Event<TarnwickOrientation>;

}  // namespace Tarnwick::ScreenOrientations
