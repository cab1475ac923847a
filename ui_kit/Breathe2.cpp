/*
 * Chains two uniform scale tweens into an endless loop, using the field values as they are in
 * Awake.
 */
#include "ui_kit/Breathe2.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace Tarnwick::Effects {

void Breathe2::Awake() {
    engine::Transform* t = transform();
    t->SetLocalScale({scale, scale, scale});
    // With the defaults the scale goes from 1 to 1.03 and back in one second.
    engine::Sequence::Create()
        .Append(engine::DOScale(t, fudu * scale, duration))
        .Append(engine::DOScale(t, scale, duration))
        .SetLoops(-1)
        .LinkTo(this);
}

}  // namespace Tarnwick::Effects
