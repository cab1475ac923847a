#pragma once
#include "engine/core/Event.h"
#include "engine/ui/events/PointerEventData.h"

namespace Tarnwick::Types {

// An event carrying the pointer's event data, as the event system hands it over.
class PointerDataEvent : public engine::Event<engine::PointerEventData&> {};

}  // namespace Tarnwick::Types
