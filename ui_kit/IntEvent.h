#pragma once
#include "engine/core/Event.h"

namespace Tarnwick::Types {

// An event carrying an int (a page or tab index, a step number).
class IntEvent : public engine::Event<int> {};

}  // namespace Tarnwick::Types
