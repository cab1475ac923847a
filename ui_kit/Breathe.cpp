/*
 * Builds one looping sequence in Awake, in which each step joins an x and a y scale tween so that
 * they play together.
 */
#include "ui_kit/Breathe.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

namespace Tarnwick::Effects {

void Breathe::Awake() {
    engine::Transform* t = transform();
    t->SetLocalScale({scale, scale, scale});
    engine::Sequence seq = engine::Sequence::Create();
    // With `scale` 2 the first step aims at x 1.9 and y 2.1. The last step ends on the starting
    // scale, so the loop repeats without a jump.
    for (auto [x, y] : {std::pair{0.95f, 1.05f}, {1.05f, 0.95f}, {1.0f, 1.0f}})
        seq.Append(engine::DOScaleX(t, scale * x, duration)).Join(engine::DOScaleY(t, scale * y, duration));
    seq.SetLoops(-1).LinkTo(this);
}

}  // namespace Tarnwick::Effects
