#pragma once
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {
class LineRenderer;
}

namespace Tarnwick::Extensions {

class LineRendererExtensions {
public:
    // Puts the line's second point at start, then draws it out to end over
    // the duration. The tween ends with the line.
    static engine::Tween DOLineEnd(engine::LineRenderer* line, engine::Vector3 start, engine::Vector3 end,
                                   float duration);
};

}  // namespace Tarnwick::Extensions
