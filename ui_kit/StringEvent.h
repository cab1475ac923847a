#pragma once
#include "engine/core/Event.h"

#include <string>

namespace Tarnwick::Types {

// An event carrying a text.
class StringEvent : public engine::Event<std::string> {};

}  // namespace Tarnwick::Types
