#pragma once
#include "engine/core/Event.h"

namespace Tarnwick::Types {

// An event carrying a bool (a two-state widget's new state, a video's outcome).
class BoolEvent : public engine::Event<bool> {};

}  // namespace Tarnwick::Types
