#pragma once
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"

namespace Tarnwick::Types {

// An event carrying a pair of floats.
class Vector2Event : public engine::Event<engine::Vector2> {};

}  // namespace Tarnwick::Types
