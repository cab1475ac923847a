#pragma once
#include "engine/core/Event.h"

namespace Tarnwick::Types {

// An event carrying a float.
class FloatEvent : public engine::Event<float> {};

}  // namespace Tarnwick::Types
