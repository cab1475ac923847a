/*
 * Moves a line's second point from start to end by tweening a fraction from 0 to 1; the callback
 * holds the raw line pointer, so the tween is linked to the line.
 */
#include "framework/LineRendererExtensions.h"

#include "engine/core/Mathf.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/canvas/LineRenderer.h"

namespace Tarnwick::Extensions {

engine::Tween LineRendererExtensions::DOLineEnd(engine::LineRenderer* line, engine::Vector3 start, engine::Vector3 end,
                                                float duration) {
    if (!line) return {};
    // Set at once, without waiting for the tween's first step.
    line->SetPosition(1, start);
    return engine::DOVirtual(0.0f, 1.0f, duration,
                             [line, start, end](float t) {
                                 line->SetPosition(1, start + (end - start) * engine::Mathf::Clamp01(t));
                             })
        .LinkTo(line);
}

}  // namespace Tarnwick::Extensions
