/*
 * Loops a move of the local y between two heights that are fixed once in Start.
 */
#include "ui_kit/FloatEffect.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace Tarnwick::Effects {

void FloatEffect::Start() {
    engine::Transform* t = transform();
    // Both targets derive from this one reading, so repeated rounds do not drift: from 20 with the
    // default offset it moves to 30 and back to 20.
    const float y0 = t->localPosition().y;
    engine::Sequence::Create()
        .Append(engine::DOLocalMoveY(t, y0 + localPosition_y, duration))
        .Append(engine::DOLocalMoveY(t, y0, duration))
        .SetLoops(-1)
        .LinkTo(this);
}

}  // namespace Tarnwick::Effects
