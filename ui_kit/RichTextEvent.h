#pragma once
#include "engine/core/Event.h"

#include <string>

namespace Tarnwick::UI::UIs {

// An event carrying a rich text's markup; nothing raises one yet.
class RichTextEvent : public engine::Event<const std::string&> {};

}  // namespace Tarnwick::UI::UIs
